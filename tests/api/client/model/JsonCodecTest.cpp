/*
 * Tests the JSON codec from both ends: bodies serialized from models, maps, scalars and
 * self-describing types, and bodies decoded by the requested result type. Decoding first turns the
 * bytes into text by charset, then parses, then converts, and the tests pin what each stage
 * accepts and which error comes out. Text and byte results skip the parsing. A helper class
 * switches the process's numeric locale for one test and puts it back afterwards.
 */
#include <gtest/gtest.h>
#include <stdlib.h>

#include <clocale>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string_view>

#include "api/client/JsonCodec.h"
#include "tests/api/client/model/SampleModels.h"

namespace Velmo::Client {
namespace {

using sample::Inner;

// A body type that does its own reading and writing. ToJson returns a fixed text unrelated to the
// stored one, so a test can tell that the codec asked the type itself.
class OneOfBody : public AbstractOpenAPISchema {
 public:
  std::any ActualInstance() const override { return text; }
  // The any_cast needs exactly a std::string inside; a string literal stored as const char* would
  // throw std::bad_any_cast.
  void SetActualInstance(std::any instance) override { text = std::any_cast<std::string>(instance); }
  std::string ToJson() const override { return R"({"own":"form"})"; }
  static std::shared_ptr<OneOfBody> FromJson(const std::string& json) {
    if (json.empty()) throw std::runtime_error("nothing to read");
    auto body = std::make_shared<OneOfBody>();
    body->text = json;
    return body;
  }
  std::string text;
};

TEST(JsonCodecTest, OneOfBodiesReadThemselves) {
  const CustomJsonCodec codec;
  EXPECT_EQ(codec.Deserialize<std::shared_ptr<OneOfBody>>(R"({"a":1})")->text, R"({"a":1})");
  try {
    // The empty body still reaches FromJson here, instead of becoming a null pointer as it does
    // for model results. The std::runtime_error it throws comes out as JsonDecodeError with the
    // message kept.
    codec.Deserialize<std::shared_ptr<OneOfBody>>("");
    FAIL();
  } catch (const JsonDecodeError& error) {
    EXPECT_STREQ(error.what(), "nothing to read");
  }
}

TEST(JsonCodecTest, SerializesEveryKindOfBody) {
  const CustomJsonCodec codec;
  EXPECT_EQ(codec.Serialize(std::string("a\"b")), R"("a\"b")");
  EXPECT_EQ(codec.Serialize("plain"), R"("plain")");
  EXPECT_EQ(codec.Serialize(nullptr), "null");
  EXPECT_EQ(codec.Serialize(std::shared_ptr<Inner>()), "null");
  EXPECT_EQ(codec.Serialize(Inner(std::string("n"), 1)), R"({"name":"n","count":1})");
  // The count was never set, so it is left out rather than written as 0 or null.
  EXPECT_EQ(codec.Serialize(std::vector<std::shared_ptr<Inner>>{std::make_shared<Inner>(std::string("x"))}),
            R"([{"name":"x"}])");
  EXPECT_EQ(codec.Serialize(JsonMap{{"Mixed_Case", 1.5}, {"b", Json::object()}}), R"({"Mixed_Case":1.5,"b":{}})");
  EXPECT_EQ(codec.Serialize(42), "42");
  EXPECT_EQ(codec.Serialize(true), "true");
  EXPECT_EQ(codec.Serialize(OneOfBody()), R"({"own":"form"})");
}

TEST(JsonCodecTest, InvalidUtf8InABodyIsAnEncodeErrorNotACrash) {
  const CustomJsonCodec codec;
  // \xC3 opens a two-byte character, but \x28 is a plain parenthesis and cannot continue it. The
  // last case below is a three-byte character cut after two bytes.
  EXPECT_THROW(codec.Serialize(Inner(std::string("bad \xC3\x28 text"))), JsonEncodeError);
  EXPECT_THROW(codec.Serialize(JsonMap{{"k\xFF", 1}}), JsonEncodeError);
  EXPECT_THROW(codec.Serialize(std::string("\xE2\x82")), JsonEncodeError);
  // Text output of the same values does not fail.
  EXPECT_EQ(Inner(std::string("bad \xC3\x28")).ToString(), "class Inner {\n  Name: bad \xC3\x28\n  Count: 0\n}\n");
  std::string text;
  // Unlike ToString above, which passes the bad byte through, the text of a JSON value has it
  // replaced by U+FFFD, the bytes EF BF BD.
  JsonValue<Json>::AppendText(text, Json::array({"k\xFF"}));
  EXPECT_EQ(text, "[\"k\xEF\xBF\xBD\"]");
}

TEST(JsonCodecTest, TextAndByteResultsAreTheBodyAsItArrived) {
  const CustomJsonCodec codec;
  // The quotes stay: a string result is the raw body, not a decoded JSON string.
  EXPECT_EQ(codec.Deserialize<std::string>(R"("abc")"), R"("abc")");
  EXPECT_EQ(codec.Deserialize<std::string>("not json {"), "not json {");
  // The length is passed because the data starts with a NUL, where a view made from the pointer
  // alone would end at once.
  EXPECT_EQ(codec.Deserialize<CustomJsonCodec::ByteArray>(std::string_view("\x00\xFF", 2)),
            (CustomJsonCodec::ByteArray{0x00, 0xFF}));
}

TEST(JsonCodecTest, TextIsReadInTheDeclaredCharset) {
  EXPECT_EQ(CustomJsonCodec::ReadAsText("\xEF\xBB\xBFok", ""), "ok");
  EXPECT_EQ(CustomJsonCodec::ReadAsText("caf\xE9", "ISO-8859-1"), "caf\xC3\xA9");
  // The charset name may come in quotes. A byte outside ASCII turns into a question mark here,
  // while bad UTF-8 turns into U+FFFD.
  EXPECT_EQ(CustomJsonCodec::ReadAsText("caf\xE9", "\"us-ascii\""), "caf?");
  // The literal is split because "b" is a hex digit and would otherwise be read as part of the
  // \xFF escape.
  EXPECT_EQ(CustomJsonCodec::ReadAsText("a\xFF" "b", "utf-8"), "a\xEF\xBF\xBD" "b");
  EXPECT_THROW(CustomJsonCodec::ReadAsText("x", "klingon-8"), std::runtime_error);
  const CustomJsonCodec codec;
  EXPECT_EQ(codec.Deserialize<std::shared_ptr<Inner>>("{\"name\":\"caf\xE9\"}", "latin1")->Name, "caf\xC3\xA9");
  // The same unknown charset that ReadAsText reports as std::runtime_error must reach callers of
  // Deserialize as JsonDecodeError.
  EXPECT_THROW(codec.Deserialize<std::shared_ptr<Inner>>("{}", "klingon-8"), JsonDecodeError);
}

TEST(JsonCodecTest, EmptyBodiesAreNullForNullableResultsAndAFailureOtherwise) {
  const CustomJsonCodec codec;
  // Empty, blank and literal null bodies are treated alike. The pointer, List and Json results can
  // express null; int, bool and a model by value cannot, so they throw.
  for (std::string_view body : {"", "  \r\n", "null"}) {
    EXPECT_EQ(codec.Deserialize<std::shared_ptr<Inner>>(body), nullptr);
    EXPECT_FALSE(codec.Deserialize<List<std::shared_ptr<Inner>>>(body).has_value());
    EXPECT_TRUE(codec.Deserialize<Json>(body).is_null());
    EXPECT_THROW(codec.Deserialize<int>(body), JsonDecodeError);
    EXPECT_THROW(codec.Deserialize<bool>(body), JsonDecodeError);
    EXPECT_THROW(codec.Deserialize<Inner>(body), JsonDecodeError);
  }
}

TEST(JsonCodecTest, DecodesByResultType) {
  const CustomJsonCodec codec;
  EXPECT_EQ(codec.Deserialize<int>("17"), 17);
  // This is -(2^53 + 1), which a double cannot hold; a detour through double would end in 992.
  EXPECT_EQ(codec.Deserialize<std::int64_t>("-9007199254740993"), -9007199254740993LL);
  EXPECT_DOUBLE_EQ(codec.Deserialize<double>("2.5"), 2.5);
  EXPECT_TRUE(codec.Deserialize<bool>("true"));
  auto list = codec.Deserialize<std::vector<std::shared_ptr<Inner>>>(R"([{"name":"a"},{"name":"b","count":2}])");
  ASSERT_EQ(list.size(), 2U);
  EXPECT_EQ(list[1]->Count, 2);
  auto map = codec.Deserialize<JsonMap>(R"({"z":1,"a":[true],"m":{"k":null}})");
  ASSERT_EQ(map.size(), 3U);
  // "z" comes before "a" as in the body, so the map keeps arrival order where a sorted one would
  // start with "a".
  EXPECT_EQ(map.begin()->first, "z");
  EXPECT_EQ(map["m"], Json::parse(R"({"k":null})"));
  const Json tree = codec.Deserialize<Json>(R"({"b":1,"a":2})");
  EXPECT_EQ(tree.dump(), R"({"b":1,"a":2})");
  EXPECT_EQ(codec.Deserialize<Inner>(R"({"name":"v"})").Name, "v");
}

TEST(JsonCodecTest, MalformedBodiesFailWithTheParsersMessage) {
  const CustomJsonCodec codec;
  using namespace std::string_view_literals;
  // The sv suffix keeps the whole last literal, including its NUL and the junk after it; a plain C
  // string would stop at the NUL and look valid.
  for (std::string_view body :
       {"{"sv, R"({"name":"a"} trailing)"sv, "{'name':1}"sv, "\"unterminated"sv, "{\"name\":\"a\"}\0 trailing"sv}) {
    try {
      codec.Deserialize<std::shared_ptr<Inner>>(body);
      ADD_FAILURE() << body;
    } catch (const JsonDecodeError& error) {
      EXPECT_NE(std::string(error.what()).find("parse error"), std::string::npos) << error.what();
    }
  }
  // The body is read as text first, so an ill-formed byte is a replacement character, not a failure.
  EXPECT_EQ(codec.Deserialize<Inner>("{\"name\":\"a\xC3\"}").Name, "a\xEF\xBF\xBD");
  EXPECT_THROW(codec.Deserialize<int>(R"("17")"), JsonDecodeError);
  // 2^32 does not fit, and silent truncation to 32 bits would give 0.
  EXPECT_THROW(codec.Deserialize<std::int32_t>("4294967296"), JsonDecodeError);
}

// The process's numeric locale switched, for the fixture's life, to one whose decimal point is ','.
// Few machines have one installed, so it is compiled from a small definition into a private
// folder (localedef needs no rights for that); an installed one serves when that fails.
class CommaDecimalPointLocale {
 public:
  // A null locale argument only queries the current name. It is copied into a string because later
  // setlocale calls may overwrite the returned buffer.
  CommaDecimalPointLocale() : previous_(std::setlocale(LC_NUMERIC, nullptr)) {
    if (const char* path = std::getenv("LOCPATH")) previousPath_ = path;
    // mkdtemp fills in the X characters in place, so this must be a writable array and not a
    // pointer to a literal.
    char folder[] = "/tmp/comma-locale-XXXXXX";
    if (mkdtemp(folder) != nullptr) {
      folder_ = folder;
      // The stream is a temporary that closes at the end of this statement, so the definition is
      // complete on disk before localedef reads it.
      std::ofstream(folder_ / "comma.def") << "LC_NUMERIC\ndecimal_point \",\"\nthousands_sep \".\"\ngrouping 3;3\nEND LC_NUMERIC\n";
      // It warns about the categories the definition leaves out and writes the locale all the same.
      const std::string command =
          "localedef -c -i '" + (folder_ / "comma.def").string() + "' '" + (folder_ / "comma").string() + "' >/dev/null 2>&1";
      (void)std::system(command.c_str());
      // LOCPATH tells setlocale where to find the new locale. It stays set when that works; on
      // failure it is put back before the installed locales are tried.
      setenv("LOCPATH", folder_.c_str(), 1);
      if (std::setlocale(LC_NUMERIC, "comma") == nullptr) RestorePath();
    }
    for (const char* installed : {"de_DE.UTF-8", "fr_FR.UTF-8", "de_DE", "fr_FR"}) {
      // Checked before each attempt, so a locale built above skips the whole list and the first
      // installed match ends it. Nothing is reported when all attempts fail; the caller has to ask
      // Active().
      if (Active()) break;
      std::setlocale(LC_NUMERIC, installed);
    }
  }
  ~CommaDecimalPointLocale() {
    // The locale goes back first, then the search path, and the folder is deleted last, once
    // neither refers to it.
    std::setlocale(LC_NUMERIC, previous_.c_str());
    RestorePath();
    if (!folder_.empty()) std::filesystem::remove_all(folder_);
  }
  // A copy would restore the settings and delete the folder a second time.
  CommaDecimalPointLocale(const CommaDecimalPointLocale&) = delete;
  CommaDecimalPointLocale& operator=(const CommaDecimalPointLocale&) = delete;

  // Asks the C library for the separator in force, so it holds whichever way the locale was
  // obtained.
  bool Active() const { return std::string_view(std::localeconv()->decimal_point) == ","; }

 private:
  void RestorePath() {
    if (previousPath_) {
      setenv("LOCPATH", previousPath_->c_str(), 1);
    } else {
      unsetenv("LOCPATH");
    }
  }

  std::string previous_;
  // Empty when LOCPATH was not set at all, which RestorePath must tell apart from a variable set
  // to an empty string.
  std::optional<std::string> previousPath_;
  std::filesystem::path folder_;
};

// Functions such as strtod follow the numeric locale: with a comma as decimal point, "0.25" would
// be read as 0.
TEST(JsonCodecTest, NumbersReadAndWriteTheSameUnderACommaDecimalPointLocale) {
  CommaDecimalPointLocale locale;
  // The skip returns from the test body, so the destructor still restores the locale.
  if (!locale.Active())
    GTEST_SKIP() << "no locale with a ',' decimal point: localedef could not make one and none is installed";
  constexpr std::string_view kBody =
      R"({"title":"t","score":1,"ratio":0.25,"amount":12.50,"kind":"PLAIN","children":[],"extra":{"f":-1.5e-3}})";
  // Both readers, the fast one and the library's, keep the digits as written.
  for (const auto parse : {JsonDocument::Parse, JsonDocument::ParseWithLibrary}) {
    const JsonDocument document = parse(kBody);
    EXPECT_EQ(document.Root()["ratio"], 0.25);
    ASSERT_NE(document.WrittenNumber(document.Root()["amount"]), nullptr);
    EXPECT_EQ(*document.WrittenNumber(document.Root()["amount"]), "12.50");
    EXPECT_EQ(document.Root()["extra"]["f"], -0.0015);
  }
  const CustomJsonCodec codec;
  const auto outer = codec.Deserialize<std::shared_ptr<sample::Outer>>(kBody);
  ASSERT_NE(outer, nullptr);
  EXPECT_EQ(outer->Ratio, 0.25);
  // The trailing zero survives because the amount is built from the digits as written; a double
  // would give back 12.5.
  EXPECT_EQ(outer->Amount.ToString(), "12.50");
  // Members come out in the model's order, with kind first although the body has it fifth. The
  // number inside extra is written from its value, so -1.5e-3 becomes -0.0015.
  EXPECT_EQ(codec.Serialize(*outer),
            R"({"kind":"PLAIN","title":"t","score":1,"ratio":0.25,"amount":12.50,"children":[],"extra":{"f":-0.0015}})");
}

TEST(JsonCodecTest, NestingIsBoundedSoABrokenBodyFailsCleanly) {
  const CustomJsonCodec codec;
  // The object counts as one level, so depth 64 means 63 arrays inside it. The depth must be at
  // least 1, or the subtraction wraps around.
  const auto nested = [](std::size_t depth) {
    return R"({"name":"n","more":)" + std::string(depth - 1, '[') + std::string(depth - 1, ']') + "}";
  };
  EXPECT_EQ(codec.Deserialize<Inner>(nested(JsonDocument::kMaxDepth)).Name, "n");
  try {
    codec.Deserialize<Json>(nested(JsonDocument::kMaxDepth + 1));
    FAIL();
  } catch (const JsonDecodeError& error) {
    EXPECT_STREQ(error.what(), "The body nests deeper than 64 levels");
  }
  // Without a depth limit, a reader that recurses for each bracket could run out of stack here.
  EXPECT_THROW(codec.Deserialize<Json>(std::string(200000, '[')), JsonDecodeError);
}

TEST(JsonCodecTest, ContentTypeIsFixed) {
  EXPECT_EQ(CustomJsonCodec::ContentType(), "application/json");
  try {
    CustomJsonCodec::SetContentType("text/plain");
    FAIL();
  } catch (const std::logic_error& error) {
    EXPECT_STREQ(error.what(), "Not allowed to set content type.");
  }
  // The refused call must leave the content type as it was.
  EXPECT_EQ(CustomJsonCodec::ContentType(), "application/json");
}

TEST(JsonCodecTest, CodecsShareTheirClientsSettingsRecord) {
  auto settings = std::make_shared<const JsonSettings>(JsonSettings{.rejectUnknownMembers = true});
  const CustomJsonCodec first(settings), second(settings);
  // Compares the pointers: both codecs hold the same record, not equal copies. The strict setting
  // then shows in the second one, which refuses the member "x".
  EXPECT_EQ(first.Settings(), second.Settings());
  EXPECT_THROW(second.Deserialize<Inner>(R"({"name":"a","x":1})"), JsonDecodeError);
  // A codec built without settings still has a record to read from.
  EXPECT_NE(CustomJsonCodec().Settings(), nullptr);
  EXPECT_TRUE(AbstractOpenAPISchema::SerializerSettings().rejectUnknownMembers);
  EXPECT_FALSE(AbstractOpenAPISchema::AdditionalPropertiesSerializerSettings().rejectUnknownMembers);
}

}  // namespace
}  // namespace Velmo::Client
