/*
 * Defines the sample models' constructors, enum tables and descriptions. A constructor moves its
 * arguments into the members and then calls CheckRequired(), which throws for the first required
 * member that is null. Describe() and DescribeEnum() each build a static object on first use and
 * return a reference to it, so callers share one table. The order and options given in a
 * description decide what the JSON form, the text form and the null checks do with each member.
 */
#include "tests/api/client/model/SampleModels.h"

namespace Velmo::Client::sample {

const EnumTable<Inner::LevelEnum>& DescribeEnum(Inner::LevelEnum) {
  using enum Inner::LevelEnum;
  static const EnumTable<Inner::LevelEnum> table("LevelEnum", {{LOW, "LOW"}, {HIGH, "HIGH"}});
  return table;
}

Inner::Inner(Text name, std::int32_t count) : Name(std::move(name)), Count(count) { CheckRequired(); }

const ModelDescription<Inner>& Inner::Describe() {
  static const auto description =
      ModelDescription<Inner>("Inner").Required("name", &Inner::Name).Optional("count", &Inner::Count);
  return description;
}

const EnumTable<Outer::KindEnum>& DescribeEnum(Outer::KindEnum) {
  using enum Outer::KindEnum;
  // The two spellings differ on purpose of the table: STRINGLIST is the name in code, STRING_LIST
  // the text read and written in JSON.
  static const EnumTable<Outer::KindEnum> table("KindEnum", {{PLAIN, "PLAIN"}, {STRINGLIST, "STRING_LIST"}});
  return table;
}

const EnumTable<Outer::RegionEnum>& DescribeEnum(Outer::RegionEnum) {
  // Numbers come from the positions, so AE is 0, BE is 1 and WORLD_WIDE is 2.
  static const auto table = EnumTable<Outer::RegionEnum>::Numbered("RegionEnum", 0, {"AE", "BE", "WORLD_WIDE"});
  return table;
}

Outer::Outer(Text title, Text token, std::int64_t score, double ratio, bool active, Decimal amount, Uuid ref,
             DateTime at, KindEnum kind, std::optional<RegionEnum> region, std::shared_ptr<Inner> child,
             List<std::shared_ptr<Inner>> children, List<Inner::LevelEnum> levels, Map extra, std::int32_t rank)
    : Title(std::move(title)),
      Token(std::move(token)),
      Score(score),
      Ratio(ratio),
      Active(active),
      Amount(std::move(amount)),
      Ref(ref),
      At(at),
      Kind(kind),
      Region(region),
      Child(std::move(child)),
      Children(std::move(children)),
      Levels(std::move(levels)),
      Extra(std::move(extra)),
      VarRank(rank) {
  // Has to come after the members are set, because it inspects them and not the arguments. Score
  // and kind are required but held by value, so they cannot be null here.
  CheckRequired();
}

const ModelDescription<Outer>& Outer::Describe() {
  // Keep the calls in schema order: the text form follows it, and JSON does too after moving the
  // enums to the front. The secret option masks the token in the text form only; JSON still
  // carries it. The property option makes the text form show VarRank for the member called rank in
  // JSON.
  static const auto description = ModelDescription<Outer>("Outer")
                                      .Required("title", &Outer::Title)
                                      .Optional("token", &Outer::Token, {.secret = true})
                                      .Required("score", &Outer::Score)
                                      .Optional("ratio", &Outer::Ratio)
                                      .Optional("active", &Outer::Active)
                                      .Optional("amount", &Outer::Amount)
                                      .Optional("ref", &Outer::Ref)
                                      .Optional("at", &Outer::At)
                                      .Required("kind", &Outer::Kind)
                                      .Optional("region", &Outer::Region)
                                      .Optional("child", &Outer::Child)
                                      .Required("children", &Outer::Children)
                                      .Optional("levels", &Outer::Levels)
                                      .Optional("extra", &Outer::Extra)
                                      .Optional("rank", &Outer::VarRank, {.property = "VarRank"})
                                      .Validation([](const Outer& outer) -> std::optional<ValidationResult> {
                                        // Zero passes; a score of -7 yields the message. The rule
                                        // runs on Validate(), not during construction or decoding.
                                        if (outer.Score >= 0) return std::nullopt;
                                        return ValidationResult{"Score must not be negative", {"Score"}};
                                      });
  return description;
}

// The type is written sample::Inner because the class has a member called Inner that hides it.
Checked::Checked(Uuid id, Text name, std::shared_ptr<sample::Inner> inner, std::int32_t count)
    : Id(id), Name(std::move(name)), Inner(std::move(inner)), Count(count) {
  CheckRequired();
}

const ModelDescription<Checked>& Checked::Describe() {
  // Decoding through the constructor means a null name or inner in a body fails with the message
  // of CheckRequired().
  static const auto description = ModelDescription<Checked>("Checked")
                                      .Required("id", &Checked::Id)
                                      .Required("name", &Checked::Name)
                                      .Required("inner", &Checked::Inner)
                                      .Optional("count", &Checked::Count)
                                      .DecodesThroughConstructor();
  return description;
}

// The optional wrapper gives the file a null state, which lets the check notice that none was
// passed.
Upload::Upload(std::optional<FileParameter> file, Text note) : File(std::move(file)), Note(std::move(note)) {
  CheckRequired();
}

const ModelDescription<Upload>& Upload::Describe() {
  // The file is described although it has no JSON form, since the null check and the text form
  // also depend on this entry.
  static const auto description =
      ModelDescription<Upload>("Upload").Required("file", &Upload::File).Optional("note", &Upload::Note);
  return description;
}

}  // namespace Velmo::Client::sample
