#include <gtest/gtest.h>

#include "platform/engine/AsciiText.h"

namespace {

TEST(AsciiTextTest, ControlCharactersReachATerminalInCaretNotation) {
  struct Case {
    std::string text, shown;
  } cases[] = {
      {"Maple", "Maple"},
      {"Évi 🙂", "Évi 🙂"},  // other UTF-8 text stays
      {"a\nb", "a\nb"},      // lines stay lines
      {"\x1b[2J\x1b]0;owned\x07", "^[[2J^[]0;owned^G"},
      {std::string("\0\t\r\x7f", 4), "^@^I^M^?"},
      {"\xc2\x9b" "31m\xc2\x80", "M-^[31mM-^@"},  // C1 controls, as UTF-8
      {"\xc2\xa0x", "\xc2\xa0x"},                // a no-break space is no control
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.shown);
    EXPECT_EQ(engine::EscapeControls(c.text), c.shown);
  }
}

}  // namespace
