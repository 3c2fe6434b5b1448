#pragma once
#include <string>
#include <string_view>

namespace engine {

// ASCII white space: blank, tab, carriage return, line feed, form feed, vertical tab.
inline constexpr std::string_view kWhiteSpace = " \t\r\n\f\v";

// Whether the text is empty or holds white space only.
bool IsBlank(std::string_view text);
// The text without its leading and trailing white space.
std::string_view TrimWhiteSpace(std::string_view text);
// The text with its ASCII capitals in lower case; other bytes stay as they are.
std::string ToLowerAscii(std::string_view text);
// Whether the texts are equal when ASCII capitals count as their lower-case letters.
bool EqualsIgnoringCase(std::string_view a, std::string_view b);
// The text safe to write to a terminal: control characters other than the line feed in caret
// notation, as a curses screen draws them (ESC as "^[", DEL as "^?", U+009B as "M-^["), so text
// from outside cannot move the cursor, retitle the window or clear the screen.
std::string EscapeControls(std::string_view text);

}  // namespace engine
