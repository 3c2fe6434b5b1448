/*
 * Holds the sample models to their JSON form, their text form, their null checks and their
 * validation rules. Most checks start from Populated() or a literal body, pass it through a
 * CustomJsonCodec and compare exact text or exact error messages, so a change of wording or member
 * order shows up here. The enum tables behind the wire texts are checked at the end. Tests that
 * switch the process-wide JsonDefaults put the value back before they finish, because other tests
 * rely on nulls being written.
 */
#include <gtest/gtest.h>

#include <limits>
#include <sstream>

#include "api/client/JsonCodec.h"
#include "tests/api/client/model/SampleModels.h"
#include "tests/support/ClientTestSupport.h"

namespace Velmo::Client::sample {
namespace {

// Builds a new codec on each call, so a change to JsonDefaults between two calls shows in the
// second result.
std::string Compact(const Outer& outer) { return CustomJsonCodec().Serialize(outer); }

std::shared_ptr<Outer> Decode(std::string_view body, JsonSettings settings = {}) {
  return CustomJsonCodec(std::make_shared<const JsonSettings>(settings)).Deserialize<std::shared_ptr<Outer>>(body);
}

// Returns the message of the JsonDecodeError, or the text "decoded" when nothing was thrown, so an
// unexpected success fails the comparison with a readable value.
std::string DecodeFailure(std::string_view body, JsonSettings settings = {}) {
  return testing_support::ThrownMessage<JsonDecodeError>([&] { Decode(body, settings); }, "decoded");
}

// Gives the members values that differ from their defaults, so that none is left out of the JSON.
// Two details matter to other tests: the second child is a null pointer, and the score of -7
// breaks the validation rule, which the constructor does not run. The 1'000'000 passed to DateTime
// is a tenth of a second, written as ".1" in the JSON.
Outer Populated() {
  Outer outer(std::string("Title"), std::string("secret-token"), -7, 0.25, true, *Decimal::Parse("12.50"),
              *Uuid::Parse("0a1b2c3d-4e5f-6071-8293-a4b5c6d7e8f9"),
              DateTime(2024, 5, 6, 7, 8, 9, 1'000'000, DateTimeKind::Utc), Outer::KindEnum::STRINGLIST,
              Outer::RegionEnum::WORLDWIDE, std::make_shared<Inner>(std::string("kid"), 3),
              std::vector<std::shared_ptr<Inner>>{std::make_shared<Inner>(std::string("a")), nullptr},
              std::vector<Inner::LevelEnum>{Inner::LevelEnum::HIGH, Inner::LevelEnum::LOW},
              JsonMap{{"Key", 1}, {"b", Json::array({"x", nullptr})}}, 4);
  return outer;
}

// Expected form of Populated(). The enums kind and region come before title although the
// description lists them later, 12.50 keeps its trailing zero, and the first child has no count
// because 0 is that member's default.
constexpr std::string_view kPopulatedJson =
    R"({"kind":"STRING_LIST","region":"WORLD_WIDE","title":"Title","token":"secret-token","score":-7,"ratio":0.25,)"
    R"("active":true,"amount":12.50,"ref":"0a1b2c3d-4e5f-6071-8293-a4b5c6d7e8f9","at":"2024-05-06T07:08:09.1Z",)"
    R"("child":{"name":"kid","count":3},"children":[{"name":"a"},null],"levels":["HIGH","LOW"],)"
    R"("extra":{"Key":1,"b":["x",null]},"rank":4})";

TEST(ModelDescriptionTest, WritesEnumMembersFirstThenTheRestInSchemaOrderWithExactDigits) {
  EXPECT_EQ(Compact(Populated()), kPopulatedJson);
}

TEST(ModelDescriptionTest, DecodingTheWrittenFormGivesTheSameMembers) {
  auto decoded = Decode(kPopulatedJson);
  ASSERT_NE(decoded, nullptr);
  // Populated() allocates new Inner objects on each call, so this holds only if children are
  // compared by their members and not by pointer.
  EXPECT_TRUE(SameMembers(*decoded, Populated()));
  EXPECT_EQ(Compact(*decoded), kPopulatedJson);
  // The digits have to come from the number's own text; a trip through double would give 12.5.
  EXPECT_EQ(decoded->Amount.ToString(), "12.50");
  EXPECT_EQ(decoded->Children->at(1), nullptr);

  Outer changed = Populated();
  // Changes only a member of a nested model, to show that the comparison reaches inside the list.
  changed.Children->at(0)->Count = 1;
  EXPECT_FALSE(SameMembers(*decoded, changed));
}

TEST(ModelDescriptionTest, OptionalMembersAtTheirDefaultAreLeftOutAndRequiredOnesAlwaysWritten) {
  // An empty title and an empty list are values, not nulls, so the constructor accepts them. Both
  // are required members and are therefore written even though they are empty.
  Outer outer(std::string(""), {}, 0, 0.0, false, {}, {}, {}, Outer::KindEnum::PLAIN, {}, {},
              std::vector<std::shared_ptr<Inner>>{});
  EXPECT_EQ(Compact(outer), R"({"kind":"PLAIN","title":"","score":0,"children":[]})");

  // A set optional enum is written even when it is the member numbered 0.
  outer.Region = Outer::RegionEnum::AE;
  // A list that is present but empty differs from the default of no list, so it is written as [].
  outer.Levels.emplace();
  EXPECT_EQ(Compact(outer), R"({"kind":"PLAIN","region":"AE","title":"","score":0,"children":[],"levels":[]})");
}

TEST(ModelDescriptionTest, NullRequiredMembersAreWrittenAsNullUntilNullsAreOmitted) {
  // The members are reset after construction because the constructor would refuse a null title or
  // children.
  Outer outer = Populated();
  outer.Title.reset();
  outer.Children.reset();
  outer.Token.reset();
  outer.Child.reset();
  outer.Extra.reset();
  const std::string withNulls = Compact(outer);
  EXPECT_NE(withNulls.find(R"("title":null)"), std::string::npos);
  EXPECT_NE(withNulls.find(R"("children":null)"), std::string::npos);
  EXPECT_EQ(withNulls.find("token"), std::string::npos);
  // The closing quote is part of the search text because "child" alone would also match
  // "children", which is expected in the output.
  EXPECT_EQ(withNulls.find("child\""), std::string::npos);
  EXPECT_EQ(withNulls.find("extra"), std::string::npos);

  // This switch is shared by the whole process and has to be turned off again below, or later
  // tests that expect written nulls would fail.
  JsonDefaults::SetOmitNullMembers(true);
  const std::string omitted = Compact(outer);
  EXPECT_EQ(omitted.find("title"), std::string::npos);
  EXPECT_EQ(omitted.find("children"), std::string::npos);
  // A record's own null rule wins over the process default.
  const CustomJsonCodec ownRule(std::make_shared<const JsonSettings>(JsonSettings{.omitNullMembers = false}));
  EXPECT_NE(ownRule.Serialize(outer).find(R"("title":null)"), std::string::npos);
  JsonDefaults::SetOmitNullMembers(false);
}

TEST(ModelDescriptionTest, FullConstructorRefusesTheFirstNullRequiredReferenceMember) {
  try {
    // Both title and children are null here; the error names title because it comes first in the
    // description.
    Outer outer;
    FAIL() << "constructed";
  } catch (const std::invalid_argument& error) {
    EXPECT_STREQ(error.what(), "title is a required property for Outer and cannot be null");
  }
  try {
    // The token is null too, but it is optional, so the check passes over it and stops at
    // children.
    Outer outer(std::string("t"));
    FAIL() << "constructed";
  } catch (const std::invalid_argument& error) {
    EXPECT_STREQ(error.what(), "children is a required property for Outer and cannot be null");
  }
  // Value-typed required members (score, kind) are never checked; property writes are not either.
  Outer outer(std::string("t"), {}, 0, 0, false, {}, {}, {}, Outer::KindEnum::PLAIN, {}, {},
              std::vector<std::shared_ptr<Inner>>{});
  outer.Title.reset();
  EXPECT_FALSE(outer.Title.has_value());
}

TEST(ModelDescriptionTest, DecodingAcceptsAnyOrderNullReferencesUnknownMembersAndEnumNumbers) {
  // Kind 4 and level 1 are given as numbers and the second level as wire text; both spellings are
  // read. The required title may be null here, because Outer is not decoded through its
  // constructor, so that null check does not run.
  auto decoded = Decode(
      R"({"children":[],"unknown":{"deep":[1,2]},"score":5,"title":null,"kind":4,"levels":[1,"HIGH"],)"
      R"("child":null,"extra":null,"at":"2024-01-02T03:04:05+05:30"})");
  ASSERT_NE(decoded, nullptr);
  EXPECT_FALSE(decoded->Title.has_value());
  EXPECT_EQ(decoded->Score, 5);
  EXPECT_EQ(decoded->Kind, Outer::KindEnum::STRINGLIST);
  EXPECT_EQ(*decoded->Levels, (std::vector{Inner::LevelEnum::LOW, Inner::LevelEnum::HIGH}));
  EXPECT_EQ(decoded->Child, nullptr);
  EXPECT_FALSE(decoded->Extra.has_value());
  EXPECT_FALSE(decoded->Region.has_value());
  // The original offset is kept; the time is not converted to UTC or to local time.
  EXPECT_EQ(decoded->At.ToIso8601(), "2024-01-02T03:04:05+05:30");
  // Optional members absent from the body stay at their defaults.
  EXPECT_EQ(decoded->VarRank, 0);
  EXPECT_TRUE(decoded->Ref.IsZero());
}

TEST(ModelDescriptionTest, StrictDecodingFailuresNameTheProblemAndThePlace) {
  // Holds the required members except children, so a case that wants to get past the
  // missing-member check has to add that one itself.
  constexpr std::string_view kBase = R"("title":"t","score":1,"kind":"PLAIN")";
  // Puts a comma after the base members, so the extra text must hold at least one member.
  const auto body = [&](std::string_view extra) { return "{" + std::string(kBase) + "," + std::string(extra) + "}"; };
  struct Case {
    std::string body;
    std::string message;
  };
  // Each message ends with the place of the fault, where $ is the root, a dot leads to a member
  // and [0] is a list index. Enum texts must be wire texts: STRINGLIST and WORLDWIDE are names in
  // the code, while the JSON uses STRING_LIST and WORLD_WIDE. Level 0 fails because LOW is 1, and
  // 3000000000 fails because int32 ends at 2147483647. A null list element is refused for enums,
  // although children accepts null pointers.
  const Case cases[] = {
      {R"({"title":"t","score":1,"kind":"PLAIN"})", "Required member 'children' of Outer is missing at $"},
      {body(R"("children":[{"count":1}])"), "Required member 'name' of Inner is missing at $.children[0]"},
      {body(R"("children":[],"child":{"name":5})"), "Expected a string but found number at $.child.name"},
      {R"({"title":"t","score":"1","kind":"PLAIN","children":[]})", "Expected an integer but found string at $.score"},
      {R"({"title":"t","score":1.5,"kind":"PLAIN","children":[]})", "Expected an integer but found number at $.score"},
      {R"({"title":"t","score":null,"kind":"PLAIN","children":[]})",
       "Null is not allowed for member 'score' of Outer at $.score"},
      {R"({"title":"t","score":1,"kind":"STRINGLIST","children":[]})", "'STRINGLIST' is not a value of KindEnum at $.kind"},
      {R"({"title":"t","score":1,"kind":null,"children":[]})", "Null is not allowed for member 'kind' of Outer at $.kind"},
      {body(R"("children":[],"levels":[0])"), "0 is not a value of LevelEnum at $.levels[0]"},
      {body(R"("children":[],"levels":[null])"), "Null is not allowed for a list element at $.levels[0]"},
      {body(R"("children":[],"region":"WORLDWIDE")"), "'WORLDWIDE' is not a value of RegionEnum at $.region"},
      {body(R"("children":[],"child":{"name":"x","count":3000000000})"),
       "Integer 3000000000 does not fit int32 at $.child.count"},
      {body(R"("children":[],"ref":"not-a-uuid")"), "'not-a-uuid' is not a UUID at $.ref"},
      {body(R"("children":[],"at":"2024-13-01T00:00:00")"), "'2024-13-01T00:00:00' is not an ISO 8601 date-time at $.at"},
      {body(R"("children":[],"amount":"1.5")"), "Expected a number but found string at $.amount"},
      {body(R"("children":{})"), "Expected an array but found object at $.children"},
      {body(R"("children":[],"extra":[1])"), "Expected an object but found array at $.extra"},
      {body(R"("children":[],"active":1)"), "Expected a boolean but found number at $.active"},
      {"[]", "Expected an object for Outer but found array at $"},
  };
  for (const Case& c : cases) EXPECT_EQ(DecodeFailure(c.body), c.message) << c.body;
}

// A member of each floating-point width.
class Timing : public ModelBase<Timing> {
 public:
  // Works without arguments and checks nothing, unlike Outer, whose default construction throws.
  explicit Timing(float frameTime = 0, double total = 0) : FrameTime(frameTime), Total(total) {}
  float FrameTime{0};
  double Total{0};
  static const ModelDescription<Timing>& Describe() {
    static const auto description =
        ModelDescription<Timing>("Timing").Optional("frameTime", &Timing::FrameTime).Optional("total", &Timing::Total);
    return description;
  }
};

TEST(ModelDescriptionTest, ANumberPastTheFloatRangeIsUnreadableForAFloatMember) {
  // Equal to 2^128 - 2^104. The long integer among the cases is 2^128 - 2^103, exactly halfway to
  // the next step, and a tie there rounds up to infinity. Going below the range is no error: 1e-50
  // simply reads as 0. The limit applies to the float member alone, so 1.0e300 is accepted for
  // total.
  constexpr float kLargest = std::numeric_limits<float>::max();
  const struct {
    std::string_view body;
    std::string failure;  // "" when it reads
    float value;
  } cases[] = {
      {R"({"frameTime":1e39})", "Number 1e39 does not fit float at $.frameTime", 0},
      {R"({"frameTime":-1e39})", "Number -1e39 does not fit float at $.frameTime", 0},
      {R"({"frameTime":1.0e300,"total":1.0e300})", "Number 1.0e300 does not fit float at $.frameTime", 0},
      // Halfway past the largest float rounds to infinity; just below it rounds to the largest.
      {R"({"frameTime":340282356779733661637539395458142568448})",
       "Number 340282356779733661637539395458142568448 does not fit float at $.frameTime", 0},
      {R"({"frameTime":3.40282356e38})", "", kLargest},
      {R"({"frameTime":3.4028235e38})", "", kLargest},
      {R"({"frameTime":-3.4028235e38})", "", -kLargest},
      {R"({"frameTime":1e-50})", "", 0},
      {R"({"frameTime":0.1,"total":1.0e300})", "", 0.1f},
  };
  const CustomJsonCodec codec;
  for (const auto& entry : cases) {
    // The fallback text is empty here, so a body that reads compares equal to the empty failure of
    // its case.
    const std::string failure =
        testing_support::ThrownMessage<JsonDecodeError>([&] { codec.Deserialize<Timing>(entry.body); }, "");
    EXPECT_EQ(failure, entry.failure) << entry.body;
    if (entry.failure.empty()) {
      // Decodes the body a second time, since the first pass kept only the message and dropped the
      // result.
      EXPECT_EQ(codec.Deserialize<Timing>(entry.body).FrameTime, entry.value) << entry.body;
    }
  }
  // The largest float goes out and comes back.
  EXPECT_EQ(codec.Deserialize<Timing>(codec.Serialize(Timing(kLargest))).FrameTime, kLargest);
}

TEST(ModelDescriptionTest, FailuresQuoteAHugeTextByItsStartAndLength) {
  const std::string huge(1024 * 1024, 'x');
  // Messages show the first 32 bytes and then the full length, here 1048576 bytes, so a huge input
  // does not produce a huge error text.
  const std::string shown = huge.substr(0, 32) + "...";
  const std::string length = " (" + std::to_string(huge.size()) + " bytes)";
  constexpr std::string_view kBase = R"("title":"t","score":1,"children":[])";
  const auto body = [&](const std::string& member) { return "{" + std::string(kBase) + "," + member + "}"; };
  // For the amount, "0." uses two of the 32 bytes shown, which leaves 30 ones and adds 2 to the
  // length. An unknown member's name is shortened both in the message and in the path. In the last
  // case the huge key lies inside extra, which is already closed when child fails, so it must not
  // appear in the path.
  const struct {
    std::string body;
    JsonSettings settings;
    std::string message;
  } cases[] = {
      {body(R"("kind":"PLAIN","ref":")" + huge + "\""), {}, "'" + shown + "'" + length + " is not a UUID at $.ref"},
      {body(R"("kind":"PLAIN","at":")" + huge + "\""), {},
       "'" + shown + "'" + length + " is not an ISO 8601 date-time at $.at"},
      {body(R"("kind":")" + huge + "\""), {}, "'" + shown + "'" + length + " is not a value of KindEnum at $.kind"},
      {body(R"("kind":"PLAIN","amount":0.)" + std::string(huge.size(), '1')), {},
       "Number 0." + std::string(30, '1') + "... (" + std::to_string(huge.size() + 2) +
           " bytes) does not fit a decimal at $.amount"},
      {body(R"("kind":"PLAIN",")" + huge + "\":1"), {.rejectUnknownMembers = true},
       "Member '" + shown + "'" + length + " is not a member of Outer at $." + shown + length},
      {body(R"("kind":"PLAIN","extra":{")" + huge + R"(":{"a":1}},"child":{"name":1})"), {},
       "Expected a string but found number at $.child.name"},
  };
  for (const auto& entry : cases) EXPECT_EQ(DecodeFailure(entry.body, entry.settings), entry.message);
}

TEST(ModelDescriptionTest, DecodingThroughTheConstructorRunsItsNullChecksFirst) {
  const CustomJsonCodec codec;
  // Does the work of DecodeFailure for Checked, which is decoded through its constructor.
  const auto failure = [&](std::string_view body) {
    try {
      codec.Deserialize<std::shared_ptr<Checked>>(body);
    } catch (const JsonDecodeError& error) {
      return std::string(error.what());
    }
    return std::string("decoded");
  };
  constexpr std::string_view kId = R"("id":"0a1b2c3d-4e5f-6071-8293-a4b5c6d7e8f9")";
  const auto body = [&](std::string_view rest) { return "{" + std::string(kId) + std::string(rest) + "}"; };
  struct Case {
    std::string body;
    std::string message;
  };
  // A null or absent name or inner reaches the constructor, whose own message is reported at $ and
  // not at the member. The id is held by value and has no null state to pass on, so the decoder
  // itself must report it as missing. With name and inner both faulty, as in a body without
  // either, description order would put name first.
  const Case cases[] = {
      {body(R"(,"name":null,"inner":{"name":"i"})"), "name is a required property for Checked and cannot be null at $"},
      {body(R"(,"name":"n")"), "inner is a required property for Checked and cannot be null at $"},
      {body(R"(,"name":"n","inner":null)"), "inner is a required property for Checked and cannot be null at $"},
      {R"({"name":"n","inner":{"name":"i"}})", "Required member 'id' of Checked is missing at $"},
      {body(R"(,"name":"n","inner":{"name":"i"},"count":2)"), "decoded"},
  };
  for (const Case& c : cases) EXPECT_EQ(failure(c.body), c.message) << c.body;
  // Nested models are checked the same way, innermost first.
  EXPECT_EQ(failure(body(R"(,"name":"n","inner":{"count":1})")),
            "Required member 'name' of Inner is missing at $.inner");
}

// A file member is required by the constructor and shows its name in the text form, but it has
// no JSON form: writing or reading one is the codec's error, never a half-written body.
TEST(ModelDescriptionTest, AFileMemberIsCheckedAndNamedButHasNoJsonForm) {
  // The file argument defaults to no value, so the constructor's null check throws.
  EXPECT_EQ(testing_support::ThrownMessage<ArgumentNullError>([] { Upload(); }),
            "file is a required property for Upload and cannot be null");
  // The stream is kept in a variable because the comparison at the end needs the very same object
  // again.
  auto content = std::make_shared<std::istringstream>("a,b");
  const Upload upload(FileParameter("levels.csv", "text/csv", content), std::string("n"));
  EXPECT_EQ(upload.ToString(), "class Upload {\n  File: levels.csv\n  Note: n\n}\n");
  EXPECT_THROW(upload.ToJson(), JsonEncodeError);
  EXPECT_THROW(CustomJsonCodec().Serialize(upload), JsonEncodeError);

  const CustomJsonCodec codec;
  const auto decoded = [&](std::string_view body) {
    // The text "decoded" marks success, which the null file below is expected to reach.
    return testing_support::ThrownMessage<JsonDecodeError>([&] { codec.Deserialize<std::shared_ptr<Upload>>(body); },
                                                           "decoded");
  };
  EXPECT_EQ(decoded(R"({"file":"levels.csv"})"), "A file has no JSON form at $.file");
  EXPECT_EQ(decoded(R"({"file":{"name":"levels.csv"}})"), "A file has no JSON form at $.file");
  EXPECT_EQ(decoded(R"({"note":"n"})"), "Required member 'file' of Upload is missing at $");
  // A null reads as no file, as for any required reference member.
  EXPECT_EQ(decoded(R"({"file":null})"), "decoded");

  // Member-wise, two files are the same when they share name, type and stream.
  const auto sameFile = [&](std::shared_ptr<std::istream> stream) {
    return SameMembers(upload, Upload(FileParameter("levels.csv", "text/csv", std::move(stream)), std::string("n")));
  };
  EXPECT_TRUE(sameFile(content));
  // The new stream holds the same characters, but it is another object, and that alone makes the
  // files differ.
  EXPECT_FALSE(sameFile(std::make_shared<std::istringstream>("a,b")));
}

TEST(ModelDescriptionTest, SettingsCanRejectUnknownMembersOrLetNullsKeepDefaults) {
  constexpr std::string_view kBody = R"({"more":1,"title":"t","score":null,"kind":"PLAIN","children":[]})";
  // The body holds two faults under these settings; the unknown member stands first and is the one
  // reported.
  EXPECT_EQ(DecodeFailure(kBody, {.rejectUnknownMembers = true}), "Member 'more' is not a member of Outer at $.more");

  // While nulls are omitted and the rule also governs reading, a null leaves the member as it was.
  const JsonSettings skipping{.omitNullMembers = true, .nullRuleAppliesToReading = true};
  // The unknown member "more" is ignored here because rejecting unknown members is off unless
  // asked for.
  auto decoded = Decode(kBody, skipping);
  ASSERT_NE(decoded, nullptr);
  EXPECT_EQ(decoded->Score, 0);
  // The rule does not excuse a missing member.
  EXPECT_EQ(DecodeFailure(R"({"title":"t","score":1,"kind":"PLAIN"})", skipping),
            "Required member 'children' of Outer is missing at $");
  // Applying the null rule to reading has no effect by itself: with nulls not omitted, a null
  // score is still refused.
  EXPECT_EQ(DecodeFailure(kBody, {.omitNullMembers = false, .nullRuleAppliesToReading = true}),
            "Null is not allowed for member 'score' of Outer at $.score");
}

TEST(ModelDescriptionTest, TextFormListsEveryMemberInSchemaOrderAndMasksSecrets) {
  // This form uses property names and plain description order, so Kind follows At and the enums
  // are not moved to the front as in JSON. Enums appear by member name, the date puts the month
  // first, and lists and maps show only their kind. The nested Inner text is inserted without
  // further indentation, and its own final newline causes the blank line after the brace.
  EXPECT_EQ(Populated().ToString(),
            "class Outer {\n"
            "  Title: Title\n"
            "  Token: ***\n"
            "  Score: -7\n"
            "  Ratio: 0.25\n"
            "  Active: True\n"
            "  Amount: 12.50\n"
            "  Ref: 0a1b2c3d-4e5f-6071-8293-a4b5c6d7e8f9\n"
            "  At: 05/06/2024 07:08:09\n"
            "  Kind: STRINGLIST\n"
            "  Region: WORLDWIDE\n"
            "  Child: class Inner {\n"
            "  Name: kid\n"
            "  Count: 3\n"
            "}\n"
            "\n"
            "  Children: List\n"
            "  Levels: List\n"
            "  Extra: Map\n"
            "  VarRank: 4\n"
            "}\n");
  Outer empty(std::string("t"), {}, 0, 0, false, {}, {}, {}, Outer::KindEnum::PLAIN, {}, {},
              std::vector<std::shared_ptr<Inner>>{});
  const std::string text = empty.ToString();
  // The newline on both sides ties each search to a whole line, so "Child: " matches only when
  // nothing follows it.
  for (std::string_view line : {"\n  Token: \n", "\n  Active: False\n", "\n  Region: \n", "\n  Child: \n",
                                "\n  Levels: \n", "\n  At: 01/01/0001 00:00:00\n"})
    EXPECT_NE(text.find(line), std::string::npos) << line;
}

TEST(ModelDescriptionTest, ToJsonIsIndentedUnderTheProcessDefaults) {
  Inner inner(std::string("n"), 2);
  EXPECT_EQ(inner.ToJson(), "{\n  \"name\": \"n\",\n  \"count\": 2\n}");
  inner.Name.reset();
  EXPECT_EQ(inner.ToJson(), "{\n  \"name\": null,\n  \"count\": 2\n}");
  // The same object gives a different text after the switch, so ToJson reads the process defaults
  // when it is called.
  JsonDefaults::SetOmitNullMembers(true);
  EXPECT_EQ(inner.ToJson(), "{\n  \"count\": 2\n}");
  JsonDefaults::SetOmitNullMembers(false);
}

TEST(ModelDescriptionTest, ValidationRunsTheDescribedRulesOnly) {
  Outer outer = Populated();
  auto results = outer.Validate();
  // The score of -7 from Populated() breaks the single rule that Outer describes.
  ASSERT_EQ(results.size(), 1U);
  EXPECT_EQ(results[0].ErrorMessage, "Score must not be negative");
  EXPECT_EQ(results[0].MemberNames, std::vector<std::string>{"Score"});
  outer.Score = 1;
  EXPECT_TRUE(outer.Validate().empty());
  // Inner describes no rules, so its result is empty.
  EXPECT_TRUE(Inner(std::string("x")).Validate().empty());
}

// The shared region list, on an enum that names no members of its own.
enum class Region : int {};
// The parameter has no name because it only selects the overload for this enum; its value is not
// used.
const EnumTable<Region>& DescribeEnum(Region) {
  // Numbers follow list positions starting at 0, so inserting or moving a text changes the number
  // of those after it.
  static const auto table = EnumTable<Region>::Numbered("RegionEnum", 0, kRegionWireTexts);
  return table;
}

TEST(EnumTableTest, TheRegionListKeepsItsOrderAndItsOneUnderscore) {
  const EnumTable<Region>& table = EnumTableOf<Region>();
  ASSERT_EQ(table.Members().size(), 49U);
  // The list is not strictly alphabetical: BE is 4 before BD at 5, and PL is 33 before PK at 34.
  // Sorting it would change what those numbers mean on the wire.
  for (auto [wireText, number] : {std::pair{"AE", 0}, {"BE", 4}, {"BD", 5}, {"LATAM", 25}, {"PL", 33}, {"PK", 34},
                                  {"UK", 42}, {"US", 43}, {"WORLD_WIDE", 45}, {"OTHER", 48}})
    EXPECT_EQ(static_cast<int>(table.FindWireText(wireText)->value), number) << wireText;
  // The member name is the wire text WORLD_WIDE without its underscore, and the lookup by wire
  // text does not accept that shorter form.
  EXPECT_EQ(EnumMemberName(static_cast<Region>(45)), "WORLDWIDE");
  EXPECT_EQ(table.FindWireText("WORLDWIDE"), nullptr);
}

TEST(EnumTableTest, MemberNamesWireTextsAndNumbers) {
  EXPECT_EQ(EnumWireText(Outer::KindEnum::STRINGLIST), "STRING_LIST");
  EXPECT_EQ(EnumMemberName(Outer::KindEnum::STRINGLIST), "STRINGLIST");
  EXPECT_EQ(EnumWireText(Outer::RegionEnum::WORLDWIDE), "WORLD_WIDE");
  // BE is 1 in this short sample list but 4 in the shared one, since numbers depend on each
  // table's own order.
  EXPECT_EQ(static_cast<int>(EnumTableOf<Outer::RegionEnum>().FindWireText("BE")->value), 1);
  // A value outside the table has no wire text; it is written and shown as its number.
  const auto stray = static_cast<Outer::KindEnum>(9);
  EXPECT_FALSE(EnumWireText(stray));
  EXPECT_EQ(EnumMemberName(stray), "9");
  Outer outer = Populated();
  outer.Kind = stray;
  // The first 10 characters are exactly {"kind":9, and so cover the whole first member; the number
  // is written without quotes.
  EXPECT_EQ(Compact(outer).substr(0, 10), R"({"kind":9,)");
}

}  // namespace
}  // namespace Velmo::Client::sample
