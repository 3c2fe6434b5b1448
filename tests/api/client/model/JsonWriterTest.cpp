/*
 * Pins the exact text a JsonWriter produces and the JsonEncodeError it raises for input it cannot
 * encode. Checks feed one value to a fresh writer, then compare the whole of Text() or catch the
 * error. Documents, strings, keys and numbers enter through separate calls on the same class.
 */
#include <gtest/gtest.h>

#include "api/client/model/JsonDocument.h"
#include "api/client/model/JsonErrors.h"
#include "api/client/model/JsonWriter.h"

namespace Velmo::Client {
namespace {

TEST(JsonWriterTest, IndentedAndCompactFormsOfTheSameDocument) {
  const Json document = Json::parse(R"({"a":1,"list":[true,null,{}],"empty":[],"nested":{"b":"x"}})");
  JsonWriter compact;
  compact.Value(document);
  EXPECT_EQ(compact.Text(), R"({"a":1,"list":[true,null,{}],"empty":[],"nested":{"b":"x"}})");
  JsonWriter indented(2);
  indented.Value(document);
  EXPECT_EQ(indented.Text(),
            "{\n  \"a\": 1,\n  \"list\": [\n    true,\n    null,\n    {}\n  ],\n  \"empty\": [],\n"
            "  \"nested\": {\n    \"b\": \"x\"\n  }\n}");
  EXPECT_EQ(indented.Text(), document.dump(2));
}

TEST(JsonWriterTest, NestingDeeperThanAReaderTakesIsAnEncodeError) {
  // Wraps an empty object in arrays from the inside out, so depth 1 gives {} and depth 3 gives
  // [[{}]].
  const auto nested = [](std::size_t depth) {
    Json value = Json::object();
    for (std::size_t level = 1; level < depth; ++level) {
      Json outer = Json::array();
      outer.push_back(std::move(value));
      value = std::move(outer);
    }
    return value;
  };
  JsonWriter fits;
  fits.Value(nested(JsonDocument::kMaxDepth));
  // The object itself counts as a level, which leaves kMaxDepth - 1 brackets on either side of it.
  EXPECT_EQ(fits.Text(), std::string(JsonDocument::kMaxDepth - 1, '[') + "{}" + std::string(JsonDocument::kMaxDepth - 1, ']'));
  // Deep enough that writing it recursively would overflow the stack.
  for (std::size_t depth : {JsonDocument::kMaxDepth + 1, std::size_t{100000}}) {
    JsonWriter writer;
    try {
      writer.Value(nested(depth));
      ADD_FAILURE() << depth;
    } catch (const JsonEncodeError& error) {
      EXPECT_STREQ(error.what(), "The body nests deeper than 64 levels");
    }
  }
}

TEST(JsonWriterTest, EscapesControlCharactersAndKeepsUtf8) {
  JsonWriter writer;
  writer.String("q\"b\\n\n\t\r\b\f\x01\x1f \xC3\xA9 \xE2\x82\xAC \xF0\x9F\x98\x80");
  EXPECT_EQ(writer.Text(), R"("q\"b\\n\n\t\r\b\f\u0001\u001f )"
                           "\xC3\xA9 \xE2\x82\xAC \xF0\x9F\x98\x80\"");
}

TEST(JsonWriterTest, InvalidUtf8IsAnEncodeErrorNamingTheByte) {
  // In order: a byte that UTF-8 never uses, a cut-off sequence, an overlong slash, a surrogate, a
  // code point past U+10FFFF and a lone continuation byte.
  for (std::string_view bad : {"\xFF", "ab\xC3", "\xC0\xAF", "\xED\xA0\x80", "\xF4\x90\x80\x80", "\x80"}) {
    JsonWriter writer;
    EXPECT_THROW(writer.String(bad), JsonEncodeError) << testing::PrintToString(bad);
  }
  JsonWriter writer;
  try {
    writer.Key("ok\xFE");
    FAIL();
  } catch (const JsonEncodeError& error) {
    EXPECT_STREQ(error.what(), "Text is not valid UTF-8: ill-formed byte 0xfe at index 2");
  }
}

TEST(JsonWriterTest, FloatingPointNumbersUseTheShortestTextThatReadsBack) {
  struct Case {
    double value;
    std::string text;
  };
  const Case cases[] = {{0.0, "0.0"},     {1.0, "1.0"},     {-2.5, "-2.5"},  {0.1, "0.1"},
                        {1e21, "1e+21"},  {123456.0, "123456.0"}, {1.0 / 3.0, "0.3333333333333333"},
                        {5e-324, "5e-324"}, {std::nan(""), "null"}};
  for (const Case& c : cases) {
    JsonWriter writer;
    writer.Double(c.value);
    EXPECT_EQ(writer.Text(), c.text);
  }
  JsonWriter writer;
  // Widened to double, 0.1f would print as 0.10000000149011612, so the shortest text has to be
  // found at float precision.
  writer.Float(0.1f);
  EXPECT_EQ(writer.Text(), "0.1");
}

}  // namespace
}  // namespace Velmo::Client
