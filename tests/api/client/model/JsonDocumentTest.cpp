#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <optional>
#include <random>
#include <string>
#include <typeinfo>
#include <vector>

#include "api/client/JsonCodec.h"
#include "api/client/model/FastJsonReader.h"
#include "api/client/model/JsonDocument.h"
#include "api/client/model/JsonErrors.h"

namespace Velmo::Client {
namespace json_document_test {

// What one reader made of a text: the document, or the exception's type and message.
struct Outcome {
  std::optional<JsonDocument> document;
  std::string errorType;
  std::string errorMessage;
};

template <class ParseFn>
Outcome Run(ParseFn parse, const std::string& text) {
  Outcome outcome;
  try {
    outcome.document.emplace(parse(text));
  } catch (const std::exception& error) {
    outcome.errorType = typeid(error).name();
    outcome.errorMessage = error.what();
  }
  return outcome;
}

// The two trees alike down to each value's exact type, a float's bits, member order, and the
// written digits kept for each number; the first difference is named by its path.
std::string Difference(const JsonDocument& fast, const Json& a, const JsonDocument& library, const Json& b,
                       const std::string& path) {
  if (a.type() != b.type()) return path + ": types differ";
  const std::string* writtenA = fast.WrittenNumber(a);
  const std::string* writtenB = library.WrittenNumber(b);
  if ((writtenA == nullptr) != (writtenB == nullptr) || (writtenA != nullptr && *writtenA != *writtenB))
    return path + ": written numbers differ";
  if (a.is_number_float()) {
    if (std::bit_cast<std::uint64_t>(a.get<double>()) != std::bit_cast<std::uint64_t>(b.get<double>()))
      return path + ": floats differ";
    return {};
  }
  if (a.is_array()) {
    if (a.size() != b.size()) return path + ": sizes differ";
    for (std::size_t i = 0; i < a.size(); ++i) {
      auto difference = Difference(fast, a[i], library, b[i], path + "/" + std::to_string(i));
      if (!difference.empty()) return difference;
    }
    return {};
  }
  if (a.is_object()) {
    if (a.size() != b.size()) return path + ": sizes differ";
    for (auto itA = a.begin(), itB = b.begin(); itA != a.end(); ++itA, ++itB) {
      if (itA.key() != itB.key()) return path + ": keys differ";
      auto difference = Difference(fast, *itA, library, *itB, path + "/" + itA.key());
      if (!difference.empty()) return difference;
    }
    return {};
  }
  return a == b ? std::string() : path + ": values differ";
}

// Parse and the library's path agree on `text`: the same tree or the same failure.
void ExpectSameAsLibrary(const std::string& text) {
  SCOPED_TRACE(testing::Message() << "text: " << text.substr(0, 200));
  const Outcome fast = Run(JsonDocument::Parse, text);
  const Outcome library = Run(JsonDocument::ParseWithLibrary, text);
  ASSERT_EQ(fast.document.has_value(), library.document.has_value()) << fast.errorMessage << library.errorMessage;
  if (!fast.document) {
    EXPECT_EQ(fast.errorType, library.errorType);
    EXPECT_EQ(fast.errorMessage, library.errorMessage);
    return;
  }
  EXPECT_EQ(Difference(*fast.document, fast.document->Root(), *library.document, library.document->Root(), ""), "");
}

bool FastReaderTakes(const std::string& text) {
  Json root;
  WrittenNumbers written;
  return FastJsonReader::Read(text, root, written);
}

std::string Nested(std::size_t depth, const char* open, const char* inner, const char* close) {
  std::string text;
  for (std::size_t i = 0; i < depth; ++i) text += open;
  text += inner;
  for (std::size_t i = 0; i < depth; ++i) text += close;
  return text;
}

TEST(JsonDocumentTest, ReadsTrickyTextsAsTheLibraryDoes) {
  // Each text, and whether the fast reader takes it itself (else the library's path judges it).
  const struct {
    std::string text;
    bool fast;
  } cases[] = {
      // Integers at and past the 64-bit edges, minus zero, floats and their written forms.
      {"0", true},
      {"-0", true},
      {"18446744073709551615", true},
      {"18446744073709551616", true},
      {"-9223372036854775808", true},
      {"-9223372036854775809", true},
      {"9223372036854775807", true},
      {"9223372036854775808", true},
      {"123456789012345678901234", true},
      {"-123456789012345678901234", true},
      {"[0.1,1.10,1.5,-0.0,1e308,1E+2,1e-2,2.50e3,0e0,-1.0e-400,4.9e-324,1.7976931348623157e308]", true},
      {"1e309", false},
      {"-1e309", false},
      {"[1" + std::string(400, '0') + "]", false},
      {"0." + std::string(100, '3'), true},
      {"[01]", false},
      {"[1.]", false},
      {"[.5]", false},
      {"[1e]", false},
      {"[1e+]", false},
      {"[+1]", false},
      {"[-]", false},
      {"[--1]", false},
      {"[1.5e3.2]", false},
      {"-", false},
      // Strings: every escape, surrogate pairs, UTF-8, and what the library refuses.
      {R"(["\"\\\/\b\f\n\r\t"])", true},
      {R"(["\u0041\u00e9\u20AC\uFFFF\u0000"])", true},
      {R"(["\ud83d\ude00", "a\uD834\uDD1Eb"])", true},
      {"[\"caf\xC3\xA9 \xE2\x82\xAC \xF0\x9F\x98\x80 \x7F\"]", true},
      {R"(["\ud83d"])", false},
      {R"(["\ud83dx"])", false},
      {R"(["\ud83d\u0041"])", false},
      {R"(["\ude00"])", false},
      {R"(["\u12"])", false},
      {R"(["\u12G4"])", false},
      {R"(["\x"])", false},
      {"[\"tab\there\"]", false},
      {std::string("[\"nul\0\"]", 8), false},
      {"[\"\xC3\x28\"]", false},
      {"[\"\xED\xA0\x80\"]", false},
      {"[\"\xC0\xAF\"]", false},
      {"[\"\xF4\x90\x80\x80\"]", false},
      {"[\"\xE2\x82\"]", false},
      {"[\"open", false},
      {"[\"ends in a backslash\\", false},
      // Structure: empty containers, repeated keys, blanks, literals, garbage.
      {"", true},
      {" \t\r\n", true},
      {" \t\r\n{}\n ", true},
      {"[]", true},
      {"[[],{},[{}]]", true},
      {R"({"a":1,"b":2,"a":3})", true},
      {R"({"a":{"x":1.10},"b":[2.50],"a":[1.20,{"a":1,"a":true}]})", true},
      {R"({"a":[0,1.10],"a":[]})", true},
      {R"({"a":[1.10],"a":5})", true},
      {R"({"a" : 1 , "b" :[ true , false , null ] })", true},
      {R"({"":0,"\u0041":1,"A":2})", true},
      {"[true,false,null]", true},
      {"[tru]", false},
      {"[nul", false},
      {"nulll", false},
      {"[1,]", false},
      {"[,1]", false},
      {R"({"a":1,})", false},
      {R"({"a" 1})", false},
      {R"({a:1})", false},
      {R"({"a":1]})", false},
      {"[1}", false},
      {"{} {}", false},
      {"1 2", false},
      {"[1] x", false},
      {"\xEF\xBB\xBF[1]", false},
      {"\xEF\xBB", false},
      {"[", false},
      {"{", false},
      {"]", false},
      {"/* comment */ 1", false},
      // Nesting at and past the depth limit, in both container kinds and mixed.
      {Nested(JsonDocument::kMaxDepth, "[", "1.10", "]"), true},
      {Nested(JsonDocument::kMaxDepth, "[", "", "]"), true},
      {Nested(JsonDocument::kMaxDepth - 1, "{\"k\":", "{}", "}"), true},
      {Nested(JsonDocument::kMaxDepth / 2, "{\"k\":[", "", "]}"), true},
      {Nested(JsonDocument::kMaxDepth + 1, "[", "", "]"), false},
      {Nested(JsonDocument::kMaxDepth, "{\"k\":", "{}", "}"), false},
      {Nested(JsonDocument::kMaxDepth + 1, "[", "x", "]"), false},
      {Nested(100000, "[", "", ""), false},
  };
  for (const auto& entry : cases) {
    ExpectSameAsLibrary(entry.text);
    EXPECT_EQ(FastReaderTakes(entry.text), entry.fast) << entry.text.substr(0, 200);
  }
}

TEST(JsonDocumentTest, ARepeatedKeyTakesTheLaterValueWithItsOwnWrittenDigits) {
  // The value a repeated key replaces must not leave its written digits behind: they would be
  // read for the wrong number, or point into a container that no longer has that element.
  for (const auto& parse : {JsonDocument::Parse, JsonDocument::ParseWithLibrary}) {
    const auto replaced = parse(R"({"a":1.10,"b":2.50,"a":3})");
    EXPECT_EQ(replaced.Root().dump(), R"({"a":3,"b":2.5})");
    EXPECT_EQ(replaced.WrittenNumber(replaced.Root()["a"]), nullptr);
    ASSERT_NE(replaced.WrittenNumber(replaced.Root()["b"]), nullptr);
    EXPECT_EQ(*replaced.WrittenNumber(replaced.Root()["b"]), "2.50");

    const auto again = parse(R"({"a":1.10,"a":1.20})");
    ASSERT_NE(again.WrittenNumber(again.Root()["a"]), nullptr);
    EXPECT_EQ(*again.WrittenNumber(again.Root()["a"]), "1.20");

    EXPECT_EQ(parse(R"({"a":[0,1.10],"a":[]})").Root().dump(), R"({"a":[]})");
    const auto scalar = parse(R"({"a":[1.10],"a":5})");
    EXPECT_EQ(scalar.Root()["a"], 5);
    EXPECT_EQ(scalar.WrittenNumber(scalar.Root()["a"]), nullptr);
  }
}

std::string ErrorOf(JsonDocument (*parse)(std::string_view), std::string_view text) {
  try {
    parse(text);
  } catch (const JsonDecodeError& error) {
    return error.what();
  }
  return "(read)";
}

TEST(JsonDocumentTest, ANulByteAfterTheValueIsMalformedLikeAnyOtherStrayByte) {
  // The library took a NUL for the end of the text, so the junk after it went unseen.
  using namespace std::string_literals;
  const std::string texts[] = {"[1]\0garbage"s, "[1]\0"s, "{\"a\":[1,2]}\n  \0[3]"s, "7 \0"s, "\"s\"\0\0"s};
  for (const std::string& text : texts) {
    // Another control character in the NUL's place fails with the library's own message: the
    // same place, the NUL as what was read last.
    std::string otherByte = text;
    otherByte[otherByte.find('\0')] = '\x01';
    const std::string library = ErrorOf(JsonDocument::ParseWithLibrary, otherByte);
    const std::size_t lastRead = library.find("last read: '");
    ASSERT_NE(lastRead, std::string::npos) << library;
    const std::string expected = library.substr(0, lastRead) + "last read: '<U+0000>'; expected end of input";
    for (const auto parse : {JsonDocument::Parse, JsonDocument::ParseWithLibrary}) {
      EXPECT_EQ(ErrorOf(parse, text), expected) << testing::PrintToString(text);
    }
  }
}

TEST(JsonDocumentTest, AnObjectOfManyMembersKeepsItsOrderAndItsRepeatedKeysRules) {
  // 100,000 members; every 7th key comes again at the end with a new value, which takes the
  // first position, and any written digits it replaces go with it.
  constexpr std::size_t kMembers = 100'000;
  const auto key = [](std::size_t i) { return "m" + std::to_string(i); };
  std::string text = "{";
  for (std::size_t i = 0; i < kMembers; ++i) {
    text += '"' + key(i) + "\":";
    switch (i % 3) {
      case 0: text += "1.50"; break;
      case 1: text += "{\"x\":[2.50],\"x\":" + std::to_string(i) + "}"; break;
      default: text += "\"s" + std::to_string(i) + '"';
    }
    text += ',';
  }
  for (std::size_t i = 0; i < kMembers; i += 7) text += '"' + key(i) + (i % 2 == 0 ? "\":3.250," : "\":true,");
  text.back() = '}';

  for (const auto parse : {JsonDocument::Parse, JsonDocument::ParseWithLibrary}) {
    const JsonDocument document = parse(text);
    const auto& members = document.Root().get_ref<const Json::object_t&>();
    ASSERT_EQ(members.size(), kMembers);
    std::size_t i = 0;
    for (const auto& [name, value] : members) {
      ASSERT_EQ(name, key(i));
      // The value the member must hold, and the written digits kept for it ("" for none).
      Json expected;
      std::string digits;
      if (i % 7 == 0) {
        expected = i % 2 == 0 ? Json(3.25) : Json(true);
        digits = i % 2 == 0 ? "3.250" : "";
      } else if (i % 3 == 0) {
        expected = 1.5;
        digits = "1.50";
      } else if (i % 3 == 1) {
        expected = Json{{"x", i}};
      } else {
        expected = "s" + std::to_string(i);
      }
      ASSERT_EQ(value, expected) << name;
      const std::string* written = document.WrittenNumber(value);
      ASSERT_EQ(written == nullptr ? "" : *written, digits) << name;
      if (value.is_object()) {
        ASSERT_EQ(document.WrittenNumber(value["x"]), nullptr) << name;
      }
      ++i;
    }
  }
  // A map result takes the members as they are, in their order.
  const JsonMap map = CustomJsonCodec().Deserialize<JsonMap>(text);
  EXPECT_EQ(Json(map), JsonDocument::Parse(text).Root());
}

TEST(JsonDocumentTest, AMessageQuotesAHugeTokenByItsStartAndLength) {
  const std::string huge(1024 * 1024, 'a');
  const struct {
    std::string text;
    std::string quoted;
  } cases[] = {
      // A control character at the end of a long string.
      {"[\"" + huge + "\t\"]", "'\"" + huge.substr(0, 31) + "...' (" + std::to_string(huge.size() + 9) + " bytes)"},
      // A number past the double range.
      {"[1" + std::string(huge.size(), '0') + "]", "'1" + std::string(31, '0') + "...' (" + std::to_string(huge.size() + 1) + " bytes)"},
      // A cut that would fall inside a character stops before it.
      {"[\"" + std::string(30, 'a') + "\xC3\xA9" + huge + "\n\"]", "'\"" + std::string(30, 'a') + "...' ("},
  };
  for (const auto& entry : cases) {
    for (const auto parse : {JsonDocument::Parse, JsonDocument::ParseWithLibrary}) {
      const std::string message = ErrorOf(parse, entry.text);
      EXPECT_LT(message.size(), 400u) << message.substr(0, 400);
      EXPECT_NE(message.find(entry.quoted), std::string::npos) << message.substr(0, 400);
      EXPECT_EQ(message.rfind("[json.exception.", 0), 0u) << message.substr(0, 400);
    }
  }
  // A short token shows whole, as the library writes it.
  EXPECT_NE(ErrorOf(JsonDocument::Parse, "[\"abc\t\"]").find("last read: '\"abc<U+0009>'"), std::string::npos);
}

// Random documents: trees written with varied blanks, escapes and number forms, plus random
// edits of them, each read by both paths.
class DocumentWriter {
 public:
  explicit DocumentWriter(std::mt19937& random) : random_(random) {}

  std::string Document() {
    text_.clear();
    Value(0);
    return text_;
  }

 private:
  std::size_t Pick(std::size_t count) { return std::uniform_int_distribution<std::size_t>(0, count - 1)(random_); }
  void Blank() {
    static const char* const blanks[] = {"", "", "", " ", "\n", "\t", "\r\n  "};
    text_ += blanks[Pick(std::size(blanks))];
  }
  void String() {
    static const char* const pieces[] = {"a", "Z", "key", " ", "\\\"", "\\\\", "\\/", "\\b", "\\f", "\\n", "\\r",
                                         "\\t", "\\u0041", "\\u00e9", "\\u20ac", "\\uD83D\\uDE00", "\\u0000",
                                         "\xC3\xA9", "\xE2\x82\xAC", "\xF0\x9F\x98\x80", "0123456789abcdef"};
    text_ += '"';
    for (std::size_t n = Pick(6); n > 0; --n) text_ += pieces[Pick(std::size(pieces))];
    text_ += '"';
  }
  void Number() {
    static const char* const numbers[] = {"0", "-0", "7", "-12", "18446744073709551615", "18446744073709551616",
                                          "-9223372036854775808", "-9223372036854775809", "1.10", "0.1", "2.5",
                                          "-3.250", "1e5", "1E-7", "6.02e+23", "123456789012345678901234",
                                          "0.30000000000000004", "3.14159265358979323846", "1e308", "5e-324",
                                          "1e-400"};
    if (Pick(3) == 0) {
      text_ += std::to_string(static_cast<std::int64_t>(random_()) - static_cast<std::int64_t>(random_()));
    } else {
      text_ += numbers[Pick(std::size(numbers))];
    }
  }
  void Value(std::size_t depth) {
    Blank();
    const std::size_t kind = depth >= 6 ? Pick(4) : Pick(7);
    switch (kind) {
      case 0:
        String();
        break;
      case 1:
        Number();
        break;
      case 2:
        text_ += (Pick(3) == 0 ? "null" : Pick(2) == 0 ? "true" : "false");
        break;
      case 3:
        Number();
        break;
      case 4:
      case 5: {
        text_ += '{';
        const std::size_t members = Pick(5);
        for (std::size_t i = 0; i < members; ++i) {
          if (i > 0) text_ += ',';
          Blank();
          // Few key names, so that keys repeat.
          if (Pick(3) == 0) {
            String();
          } else {
            text_ += std::string("\"k") + static_cast<char>('0' + Pick(4)) + '"';
          }
          Blank();
          text_ += ':';
          Value(depth + 1);
        }
        Blank();
        text_ += '}';
        break;
      }
      default: {
        text_ += '[';
        const std::size_t elements = Pick(5);
        for (std::size_t i = 0; i < elements; ++i) {
          if (i > 0) text_ += ',';
          Value(depth + 1);
        }
        Blank();
        text_ += ']';
      }
    }
    Blank();
  }

  std::mt19937& random_;
  std::string text_;
};

std::string Mutated(std::string text, std::mt19937& random) {
  static const char bytes[] = {'"', '\\', ',', ':', '[', ']', '{', '}', '0', '9', '-', '.', 'e', 'u', 'x',
                               ' ', '\t', '\x01', '\x7F', '\x80', '\xC3', '\xED', '\xEF', '\xFF', '\0'};
  std::uniform_int_distribution<std::size_t> anyByte(0, std::size(bytes) - 1);
  const std::size_t edits = 1 + random() % 3;
  for (std::size_t i = 0; i < edits && !text.empty(); ++i) {
    const std::size_t at = random() % text.size();
    switch (random() % 4) {
      case 0:
        text.erase(at, 1);
        break;
      case 1:
        text.insert(text.begin() + static_cast<std::ptrdiff_t>(at), bytes[anyByte(random)]);
        break;
      case 2:
        text[at] = bytes[anyByte(random)];
        break;
      default:
        text.resize(at);
    }
  }
  return text;
}

TEST(JsonDocumentTest, RandomDocumentsAndTheirMutationsReadAsTheLibraryHasThem) {
  std::mt19937 random(20261227);
  DocumentWriter writer(random);
  for (int round = 0; round < 1500; ++round) {
    const std::string text = writer.Document();
    ExpectSameAsLibrary(text);
    // Nothing the writer makes is unusual: the fast reader must take every one itself.
    EXPECT_TRUE(FastReaderTakes(text)) << text;
    ExpectSameAsLibrary(Mutated(text, random));
    ExpectSameAsLibrary(Mutated(text, random));
    if (HasFailure()) break;
  }
}

}  // namespace json_document_test
}  // namespace Velmo::Client
