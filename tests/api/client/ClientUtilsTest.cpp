#include "api/client/ClientUtils.h"

#include <gtest/gtest.h>

#include <list>
#include <map>
#include <sstream>
#include <utility>

#include "tests/api/client/model/SampleModels.h"

namespace Velmo::Client {
namespace {

using sample::Inner;
using sample::Outer;

// A configuration of some client copy, as far as parameter text needs one.
struct FormatConfiguration {
  // The formatter reads the date format through DateTimeFormat alone, so a type with this one
  // method can take the place of a full configuration.
  std::string format;
  const std::string& DateTimeFormat() const { return format; }
};

// The smallest multimap the query builder could hand in.
struct RecordingMultimap {
  // Keeps duplicates and insertion order, so tests can check repeated keys and the sequence in
  // which entries were added.
  std::vector<std::pair<std::string, std::string>> entries;
  void Add(std::string key, std::string value) { entries.emplace_back(std::move(key), std::move(value)); }
};

TEST(ClientUtilsTest, ParameterTextOfEveryKindOfValue) {
  const DateTime utc(2024, 1, 15, 13, 45, 30, 0, DateTimeKind::Utc);
  EXPECT_EQ(ClientUtils::ParameterToString(true), "true");
  EXPECT_EQ(ClientUtils::ParameterToString(false), "false");
  EXPECT_EQ(ClientUtils::ParameterToString(std::vector<int>{1, 2, 3}), "1,2,3");
  EXPECT_EQ(ClientUtils::ParameterToString(std::vector<int>{}), "");
  EXPECT_EQ(ClientUtils::ParameterToString(std::list<std::string>{"a b", "c"}), "a b,c");
  EXPECT_EQ(ClientUtils::ParameterToString(nullptr), "");
  EXPECT_EQ(ClientUtils::ParameterToString(Text{}), "");
  // A null character pointer gives empty text like the other nulls; the cast picks the pointer
  // type, as a bare nullptr is a different case.
  EXPECT_EQ(ClientUtils::ParameterToString(static_cast<const char*>(nullptr)), "");
  EXPECT_EQ(ClientUtils::ParameterToString(Text{"as is, with comma"}), "as is, with comma");
  EXPECT_EQ(ClientUtils::ParameterToString("literal"), "literal");
  // This is -(2^53 + 1), which a double cannot hold exactly, so a detour through floating point
  // would change the last digit.
  EXPECT_EQ(ClientUtils::ParameterToString(std::int64_t{-9007199254740993}), "-9007199254740993");
  // An optional holding 0 is not an empty one, so it must print "0".
  EXPECT_EQ(ClientUtils::ParameterToString(std::optional<int>(0)), "0");
  EXPECT_EQ(ClientUtils::ParameterToString(utc), "2024-01-15T13:45:30.0000000Z");
  // The UTC date ends in Z, while the one built without a kind gets no zone suffix.
  EXPECT_EQ(ClientUtils::ParameterToString(std::vector<DateTime>{utc, DateTime(2000, 2, 3)}),
            "2024-01-15T13:45:30.0000000Z,2000-02-03T00:00:00.0000000");
  EXPECT_EQ(ClientUtils::ParameterToString(*Uuid::Parse("0A1B2C3D-4E5F-6071-8293-A4B5C6D7E8F9")),
            "0a1b2c3d-4e5f-6071-8293-a4b5c6d7e8f9");
  // The trailing zero of the decimal is kept, unlike in the floating-point cases further down.
  EXPECT_EQ(ClientUtils::ParameterToString(*Decimal::Parse("12.50")), "12.50");
  // Enum members travel as their wire texts; a value outside the table as its number.
  EXPECT_EQ(ClientUtils::ParameterToString(Outer::RegionEnum::WORLDWIDE), "WORLD_WIDE");
  EXPECT_EQ(ClientUtils::ParameterToString(std::vector{Outer::KindEnum::STRINGLIST, Outer::KindEnum::PLAIN}),
            "STRING_LIST,PLAIN");
  EXPECT_EQ(ClientUtils::ParameterToString(static_cast<Outer::KindEnum>(9)), "9");
  // Maps are collections of "[key, value]" entries; JSON values give their plain text.
  EXPECT_EQ(ClientUtils::ParameterToString(JsonMap{{"k", "v"}, {"n", 1.5}}), "[k, v],[n, 1.5]");
  // The null element gives empty text but still takes its place, which is why the result ends in a
  // comma.
  EXPECT_EQ(ClientUtils::ParameterToString(Json::parse(R"(["x",2,true,null])")), "x,2,true,");
  // A model is written by its text form.
  EXPECT_EQ(ClientUtils::ParameterToString(std::make_shared<Inner>(std::string("n"), 2)),
            "class Inner {\n  Name: n\n  Count: 2\n}\n");
}

TEST(ClientUtilsTest, DatesFollowTheGivenFormat) {
  // The fraction 1200000 prints as seven digits, ".1200000", and the offset of -90 minutes becomes
  // -01:30.
  const DateTime local(2024, 3, 9, 7, 5, 4, 1'200'000, DateTimeKind::Local, -90);
  EXPECT_EQ(ClientUtils::ParameterToString(local), "2024-03-09T07:05:04.1200000-01:30");
  // An empty format means the default one, not empty output.
  EXPECT_EQ(ClientUtils::ParameterToString(local, ""), "2024-03-09T07:05:04.1200000-01:30");
  // The format is read from the configuration object and applied to the elements of a collection
  // as well.
  EXPECT_EQ(ClientUtils::ParameterToString(std::vector{local}, FormatConfiguration{"yyyy/MM/dd"}), "2024/03/09");
  EXPECT_EQ(ClientUtils::ParameterToString(local, FormatConfiguration{"s"}), "2024-03-09T07:05:04");
}

TEST(ClientUtilsTest, FloatingPointTextIsShortestAndInvariant) {
  struct Case {
    double value;
    std::string text;
  };
  // The cases sit on both sides of the switch to exponents: 1e14 is written out while 1e15 becomes
  // "1E+15", and 0.0001 stays plain while 0.00001 becomes "1E-05". The exponent has a sign and at
  // least two digits.
  const Case cases[] = {{1.5, "1.5"},       {-0.25, "-0.25"},  {100.0, "100"},           {0.1, "0.1"},
                        {1e14, "100000000000000"}, {1e15, "1E+15"}, {1.2345e20, "1.2345E+20"}, {0.0001, "0.0001"},
                        {0.00001, "1E-05"}, {1.0 / 3.0, "0.3333333333333333"},  {0.0, "0"}};
  for (const Case& c : cases) EXPECT_EQ(ClientUtils::ParameterToString(c.value), c.text) << c.text;
  // A float must be printed as a float; widened to double first, 0.1f would show extra digits such
  // as 0.10000000149.
  EXPECT_EQ(ClientUtils::ParameterToString(0.1f), "0.1");
  EXPECT_EQ(ClientUtils::ParameterToString(std::nan("")), "NaN");
}

TEST(ClientUtilsTest, MultiMapEntriesByCollectionFormat) {
  using Entries = std::vector<std::pair<std::string, std::string>>;
  const std::vector<std::string> ids{"a", "b"};
  // Without a collection format the list becomes one entry joined by commas; "multi" repeats the
  // key for each element instead.
  EXPECT_EQ(ClientUtils::ParameterToMultiMap<RecordingMultimap>("", "ids", ids).entries, (Entries{{"ids", "a,b"}}));
  EXPECT_EQ(ClientUtils::ParameterToMultiMap<RecordingMultimap>("multi", "ids", ids).entries,
            (Entries{{"ids", "a"}, {"ids", "b"}}));
  // std::map iterates in key order, so "max" comes before "min" in the expected entries.
  const std::map<std::string, int> filter{{"max", 9}, {"min", 1}};
  EXPECT_EQ(ClientUtils::ParameterToMultiMap<RecordingMultimap>("deepObject", "f", filter).entries,
            (Entries{{"f[max]", "9"}, {"f[min]", "1"}}));
  // Without "deepObject" the map's own keys become the parameter names and the given name "f" is
  // not used.
  EXPECT_EQ(ClientUtils::ParameterToMultiMap<RecordingMultimap>("", "f", filter).entries,
            (Entries{{"max", "9"}, {"min", "1"}}));
  EXPECT_EQ(ClientUtils::ParameterToMultiMap<RecordingMultimap>("", "page", 0).entries, (Entries{{"page", "0"}}));
  // An empty Text still produces an entry, with an empty value, even under "multi".
  EXPECT_EQ(ClientUtils::ParameterToMultiMap<RecordingMultimap>("multi", "tag", Text{}).entries,
            (Entries{{"tag", ""}}));
  const std::vector<DateTime> days{DateTime(2024, 1, 2), DateTime(2024, 1, 3)};
  EXPECT_EQ(ClientUtils::ParameterToMultiMap<RecordingMultimap>("multi", "day", days, "yyyy-MM-dd").entries,
            (Entries{{"day", "2024-01-02"}, {"day", "2024-01-03"}}));
  EXPECT_EQ(ClientUtils::ParameterToMultiMap<RecordingMultimap>("", "day", days).entries,
            (Entries{{"day", "2024-01-02T00:00:00.0000000,2024-01-03T00:00:00.0000000"}}));
}

TEST(ClientUtilsTest, SanitizedNamesKeepOnlyThePartAfterTheLastSeparator) {
  struct Case {
    std::string_view name;
    std::string sanitized;
    bool usable;
  };
  // Both slashes count as separators. What remains may still be unusable: empty, "." or "..", or
  // containing a control character, with 0x7F counted among those. Sanitizing does not repair such
  // names, it only cuts off the path.
  const Case cases[] = {
      {"file.txt", "file.txt", true},
      {"dir/sub\\file.txt", "file.txt", true},
      {"../../x/evil.bin", "evil.bin", true},
      {"C:\\Users\\x\\report.csv", "report.csv", true},
      {"dir/", "", false},
      {"a/..", "..", false},
      {".", ".", false},
      {"..", "..", false},
      {"", "", false},
      {"bad\nname", "bad\nname", false},
      {"x/tab\there", "tab\there", false},
      {"del\x7F", "del\x7F", false},
  };
  for (const Case& c : cases) {
    const std::string sanitized = ClientUtils::SanitizeFilename(c.name);
    EXPECT_EQ(sanitized, c.sanitized) << c.name;
    // The check is made on the sanitized name, the order a caller must follow: "../../x/evil.bin"
    // passes only because its directories are already gone.
    EXPECT_EQ(ClientUtils::IsUsableFileName(sanitized), c.usable) << c.name;
  }
}

TEST(ClientUtilsTest, FileNameComesFromTheFirstMatchingDispositionHeader) {
  struct Case {
    std::vector<std::string> headers;
    std::optional<std::string> name;
  };
  // Headers arrive as "Name=value" text and are matched without regard to case. The name must run
  // to the end of the header: "filename=a.csv; size=3" gives nothing, and neither does a quoted
  // name with a space. Two names in one header give the last, while two matching headers give the
  // first. A name that ends in a slash is found but sanitizes to empty text, which differs from
  // finding none.
  const Case cases[] = {
      {{"Content-Disposition=attachment; filename=report.csv"}, "report.csv"},
      {{"Content-Disposition=attachment; filename=\"report.csv\""}, "report.csv"},
      {{"content-disposition=ATTACHMENT; FILENAME='report.csv'"}, "report.csv"},
      {{"Content-Disposition=attachment; filename=../../x/evil.bin"}, "evil.bin"},
      {{"Content-Disposition=attachment; filename=a\\b\\c.txt"}, "c.txt"},
      {{"Content-Disposition=attachment; filename=\"my file.csv\""}, std::nullopt},
      {{"Content-Disposition=attachment; filename=a.csv; size=3"}, std::nullopt},
      {{"Content-Disposition=attachment; filename=first.txt; filename=second.txt"}, "second.txt"},
      {{"Content-Type=text/csv", "X-Other=filename=nope.txt"}, std::nullopt},
      {{"Content-Type=text/csv", "Content-Disposition=inline; filename=b.txt",
        "Content-Disposition=inline; filename=c.txt"},
       "b.txt"},
      {{"Content-Disposition=attachment; filename=dir/"}, ""},
      {{}, std::nullopt},
  };
  for (const Case& c : cases)
    EXPECT_EQ(ClientUtils::FileNameFromHeaders(c.headers), c.name) << testing::PrintToString(c.headers);
  // A name that only sanitizes to nothing usable is still reported, for the caller to refuse.
  EXPECT_EQ(ClientUtils::FileNameFromHeaders({"Content-Disposition=attachment; filename=x/.."}), "..");
  // Builds the "Name=value" form that FileNameFromHeaders reads; several values are joined by
  // commas.
  EXPECT_EQ(ClientUtils::HeaderText("Content-Disposition", {"attachment; filename=a.txt"}),
            "Content-Disposition=attachment; filename=a.txt");
  EXPECT_EQ(ClientUtils::HeaderText("Accept", {"a", "b"}), "Accept=a,b");
}

TEST(ClientUtilsTest, MediaTypeSelection) {
  // Case, parameters after a semicolon and blanks before it do not matter, and any
  // "application/...+json" counts.
  for (std::string_view json : {"application/json", "APPLICATION/JSON", "application/json; charset=utf-8",
                                "application/problem+json", "application/vnd.x+json \t;v=1", "application/json-patch+json"})
    EXPECT_TRUE(ClientUtils::IsJsonMime(json)) << json;
  // Near misses: another main type, a longer subtype, and extra text after the type without a
  // semicolon.
  for (std::string_view other : {"", "   ", "text/json", "application/jsonp", "text/plain", "application/json x"})
    EXPECT_FALSE(ClientUtils::IsJsonMime(other)) << other;

  using Types = std::vector<std::string>;
  EXPECT_EQ(ClientUtils::SelectHeaderContentType({}), std::nullopt);
  // A JSON type wins even when listed later; without one, the first type in the list is taken.
  EXPECT_EQ(ClientUtils::SelectHeaderContentType({"text/plain", "application/vnd.x+json"}), "application/vnd.x+json");
  EXPECT_EQ(ClientUtils::SelectHeaderContentType({"text/plain", "multipart/form-data"}), "text/plain");

  struct Case {
    Types accepts;
    std::optional<std::string> jsonFirst;
    std::optional<std::string> jsonAlone;
  };
  // JsonFirst moves the JSON types to the front and otherwise keeps the order. JsonAlone sends
  // only "application/json", written in lower case even if listed as "Application/JSON". It needs
  // that exact type: with only "application/problem+json" present, the whole list is joined in its
  // given order.
  const Case cases[] = {
      {{}, std::nullopt, std::nullopt},
      {{"text/plain", "application/json"}, "application/json,text/plain", "application/json"},
      {{"text/plain", "Application/JSON"}, "Application/JSON,text/plain", "application/json"},
      {{"text/plain", "application/problem+json"}, "application/problem+json,text/plain",
       "text/plain,application/problem+json"},
      {{"text/plain", "application/xml"}, "text/plain,application/xml", "text/plain,application/xml"},
      {{"text/event-stream", "application/json", "application/x+json"}, "application/json,application/x+json,text/event-stream",
       "application/json"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ClientUtils::SelectHeaderAccept(c.accepts), c.jsonFirst) << testing::PrintToString(c.accepts);
    EXPECT_EQ(ClientUtils::SelectHeaderAccept(c.accepts, AcceptSelection::JsonAlone), c.jsonAlone)
        << testing::PrintToString(c.accepts);
  }
}

TEST(ClientUtilsTest, EnumWireTextQueries) {
  EXPECT_TRUE(ClientUtils::HasEnumMemberAttrValue(Outer::KindEnum::STRINGLIST));
  EXPECT_EQ(ClientUtils::GetEnumMemberAttrValue(Outer::KindEnum::STRINGLIST), "STRING_LIST");
  // 7 lies outside the enum's table, so there is no wire text and the result is empty; the number
  // fallback belongs to ParameterToString.
  EXPECT_FALSE(ClientUtils::HasEnumMemberAttrValue(static_cast<Outer::KindEnum>(7)));
  EXPECT_EQ(ClientUtils::GetEnumMemberAttrValue(static_cast<Outer::KindEnum>(7)), std::nullopt);
  EXPECT_EQ(ClientUtils::GetEnumMemberAttrValue(std::optional(Outer::RegionEnum::BE)), "BE");
  try {
    // An empty optional is refused with an exception, not answered with false. FAIL is reached
    // only if nothing was thrown.
    ClientUtils::HasEnumMemberAttrValue(std::optional<Outer::RegionEnum>());
    FAIL();
  } catch (const ArgumentNullError& error) {
    EXPECT_EQ(error.ParamName(), "enumVal");
  }
}

TEST(ClientUtilsTest, JsonBase64AndByteHelpers) {
  // A null model serializes to no text at all, whereas ParameterToJsonString turns null into the
  // JSON word "null".
  EXPECT_EQ(ClientUtils::Serialize(std::shared_ptr<Inner>()), std::nullopt);
  EXPECT_EQ(ClientUtils::Serialize(nullptr), std::nullopt);
  EXPECT_EQ(ClientUtils::Serialize(Inner(std::string("n"), 1)), R"({"name":"n","count":1})");
  // Output is pure ASCII. The two-byte character becomes one escape, the four-byte one lies above
  // U+FFFF and needs the pair d83d and de00, and the 0x7F control character is escaped too.
  EXPECT_EQ(ClientUtils::ParameterToJsonString(std::string("caf\xC3\xA9 \xF0\x9F\x98\x80\x7F")),
            R"("caf\u00e9 \ud83d\ude00\u007f")");
  EXPECT_EQ(ClientUtils::ParameterToJsonString(nullptr), "null");

  // Padding follows the length: one byte gives "==", two give "=", three give none. The last case
  // shows that a non-ASCII letter is encoded as its two UTF-8 bytes.
  const std::pair<std::string_view, std::string_view> base64[] = {
      {"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foo", "Zm9v"}, {"user:p\xC3\xA4ss", "dXNlcjpww6Rzcw=="}};
  for (const auto& [text, encoded] : base64) EXPECT_EQ(ClientUtils::Base64Encode(text), encoded) << text;

  // The length 4 is given because the text contains a zero byte, at which a plain C string would
  // end.
  std::istringstream stream(std::string("ab\0c", 4));
  // Takes the "a" off the stream, so the result shows that reading starts at the current position
  // and does not rewind.
  stream.get();
  EXPECT_EQ(ClientUtils::ReadAsBytes(stream), (std::vector<std::uint8_t>{'b', 0, 'c'}));
}

}  // namespace
}  // namespace Velmo::Client
