/*
 * Runs a model's JSON writing, reading, text form, comparison and required checks by looping over
 * type-erased field descriptors. AddField keeps the fields in schema order, and beside them a list
 * of indexes in written order. Write and Read follow the written order; text, comparison and the
 * required checks follow the schema order. A model travels as an untyped address, so it must be of
 * the type its descriptors were made for.
 */
#include "api/client/model/ModelDescription.h"
#include "api/client/model/ErrorExcerpt.h"
#include "platform/engine/AsciiText.h"

#include <cctype>
#include <cstdint>

namespace Velmo::Client {

std::string PropertyNameOf(std::string_view wireName) {
  std::string name;
  bool upper = true;
  for (char c : wireName) {
    if (c == '_') {
      upper = true;
      continue;
    }
    // The cast to unsigned char matters: toupper is undefined for negative values other than EOF.
    name += upper ? static_cast<char>(std::toupper(static_cast<unsigned char>(c))) : c;
    upper = false;
  }
  return name;
}

FieldDescriptor::FieldDescriptor(std::string_view wireName, bool required, FieldOptions options)
    : wireName_(wireName),
      propertyName_(options.property.empty() ? PropertyNameOf(wireName) : std::string(options.property)),
      required_(required),
      secret_(options.secret) {}

namespace {

// Which members a body held; no allocation for models of up to 64 members.
class SeenMembers {
 public:
  explicit SeenMembers(std::size_t count) {
    // A non-empty more_ is what tells Mark and Has to leave the bit mask. At 64 members the
    // highest shift is 63, still within the 64-bit word.
    if (count > 64) more_.assign(count, false);
  }
  void Mark(std::size_t index) {
    if (more_.empty()) {
      bits_ |= std::uint64_t{1} << index;
    } else {
      more_[index] = true;
    }
  }
  bool Has(std::size_t index) const { return more_.empty() ? (bits_ >> index & 1U) != 0 : more_[index]; }

 private:
  std::uint64_t bits_ = 0;
  std::vector<bool> more_;
};

}  // namespace

void ModelDescriptionCore::AddField(std::unique_ptr<FieldDescriptor> field) {
  fields_.push_back(std::move(field));
  // Rebuilt on each addition in two passes, enum fields first, each pass in schema order. With
  // fields 0 plain, 1 enum and 2 plain, the order becomes 1, 0, 2.
  writeOrder_.clear();
  for (int enums = 1; enums >= 0; --enums)
    for (std::size_t i = 0; i < fields_.size(); ++i)
      if (fields_[i]->IsEnumKind() == (enums == 1)) writeOrder_.push_back(i);
}

void ModelDescriptionCore::CheckRequired(const void* model) const {
  // The generated models name the whole text as the parameter, and the message is the same text.
  if (const FieldDescriptor* field = FirstNullRequired(model)) {
    const std::string text = RequiredMessage(*field);
    throw ArgumentNullError(text, text);
  }
}

void ModelDescriptionCore::Write(JsonWriter& writer, const void* model, const WriteOptions& options) const {
  writer.BeginObject();
  for (std::size_t index : writeOrder_) {
    const FieldDescriptor& field = *fields_[index];
    if (field.IsNull(model)) {
      // A null optional member is always left out; a null required one is written unless nulls are
      // omitted.
      if (options.omitNullMembers || !field.Required()) continue;
    } else if (!field.Required() && field.IsDefault(model)) {
      // Only optional members are dropped at their default, so a required one holding its default
      // still appears.
      continue;
    }
    writer.Key(field.WireName());
    field.Write(writer, model, options);
  }
  writer.EndObject();
}

void ModelDescriptionCore::Read(const Json& json, void* model, ReadContext& context) const {
  json_value::RequireKind(json.is_object(), "an object for " + className_, json, context);
  SeenMembers seen(fields_.size());
  std::size_t hint = 0;
  for (const auto& [key, value] : json.get_ref<const Json::object_t&>()) {
    std::size_t position = FindPosition(key, hint, context.Options().caseInsensitiveNames);
    ReadContext::Scope scope(context, key);
    if (position == fields_.size()) {
      if (context.Options().rejectUnknownMembers) context.Fail("Member " + QuotedExcerpt(key) + " is not a member of " + className_);
      continue;
    }
    // Moves on only after a match, so an unknown key does not disturb the guess for the next one.
    // It may equal the member count; FindPosition wraps it to 0.
    hint = position + 1;
    const std::size_t index = writeOrder_[position];
    // Marked before the null handling, so a member given as null counts as present even when the
    // null is skipped and the default stays.
    seen.Mark(index);
    const FieldDescriptor& field = *fields_[index];
    if (value.is_null()) {
      if (context.Options().skipNullMembers) continue;
      if (!field.IsNullable()) context.Fail("Null is not allowed for member " + QuotedExcerpt(key) + " of " + className_);
    }
    field.Read(value, model, context);
  }
  // Leaves before both checks below, so under this option neither a missing member nor a required
  // one still null is reported.
  if (context.Options().absentMembersKeepDefaults) return;
  // Comes before the presence check so that an absent required reference member, still null from
  // its default, gets the constructor's message instead of the "is missing" one.
  if (decodesThroughConstructor_)
    if (const FieldDescriptor* field = FirstNullRequired(model)) context.Fail(RequiredMessage(*field));
  for (std::size_t i = 0; i < fields_.size(); ++i)
    if (fields_[i]->Required() && !seen.Has(i))
      context.Fail("Required member '" + fields_[i]->WireName() + "' of " + className_ + " is missing");
}

std::string ModelDescriptionCore::ToText(const void* model) const {
  std::string out = "class " + className_ + " {\n";
  for (const auto& field : fields_) {
    out += "  ";
    out += field->PropertyName();
    out += ": ";
    if (field->Secret()) {
      // A null secret prints nothing after the colon, so the text still shows whether one is set.
      if (!field->IsNull(model)) out += "***";
    } else {
      field->AppendText(out, model);
    }
    out += '\n';
  }
  out += "}\n";
  return out;
}

bool ModelDescriptionCore::Equal(const void* a, const void* b) const {
  for (const auto& field : fields_)
    if (!field->Equal(a, b)) return false;
  return true;
}

const FieldDescriptor* ModelDescriptionCore::FirstNullRequired(const void* model) const {
  // Value kinds are passed over even when required; for those, Read relies on the presence check.
  for (const auto& field : fields_)
    if (field->Required() && field->IsReferenceKind() && field->IsNull(model)) return field.get();
  return nullptr;
}

std::string ModelDescriptionCore::RequiredMessage(const FieldDescriptor& field) const {
  return field.WireName() + " is a required property for " + className_ + " and cannot be null";
}

// Bodies usually list members in written order, so the member written after the last match is
// tried first. Gives a position in the written order, or the member count.
std::size_t ModelDescriptionCore::FindPosition(std::string_view key, std::size_t hint, bool caseInsensitive) const {
  // With no members the loop does not run, so the modulo below never divides by zero.
  const std::size_t count = writeOrder_.size();
  for (std::size_t step = 0; step < count; ++step) {
    // With 5 members and hint 3 the order tried is 3, 4, 0, 1, 2, so a body in written order needs
    // one comparison per key.
    std::size_t position = (hint + step) % count;
    if (fields_[writeOrder_[position]]->WireName() == key) return position;
  }
  if (!caseInsensitive) return count;
  // Reached only after the exact search has failed for all members, so an exact name wins over one
  // differing in case.
  for (std::size_t position = 0; position < count; ++position)
    if (engine::EqualsIgnoringCase(fields_[writeOrder_[position]]->WireName(), key)) return position;
  return count;
}

}  // namespace Velmo::Client
