/*
 * Checks that percent-decoding reverses the encoder and passes malformed input through unchanged.
 */
#include <gtest/gtest.h>

#include <string>

#include "api/client/UrlEncoding.h"

namespace {

using Velmo::Client::EscapeDataString;
using Velmo::Client::UnescapeDataString;

TEST(UrlEncodingTest, UnescapingUndoesEscapesAndLeavesEverythingElse) {
  struct Case {
    const char* text;
    std::string unescaped;
  };
  // Decoding is a single pass, so "%2541" gives "%41" and not "A". A plus sign stays a plus.
  for (const Case& c :
       {Case{"2001%3Adb8%3A%3A1", "2001:db8::1"}, Case{"%c3%A9t%C3%A9", "\xC3\xA9t\xC3\xA9"}, Case{"a+b%20c", "a+b c"},
        Case{"100%", "100%"}, Case{"%4", "%4"}, Case{"%zz%2", "%zz%2"}, Case{"%2541", "%41"}, Case{"", ""}})
    EXPECT_EQ(UnescapeDataString(c.text), c.unescaped) << c.text;

  std::string everyByte;
  // Starts at 1, so the round trip covers each byte value but NUL.
  for (int b = 1; b < 256; ++b) everyByte += static_cast<char>(b);
  EXPECT_EQ(UnescapeDataString(EscapeDataString(everyByte)), everyByte);
}

}  // namespace
