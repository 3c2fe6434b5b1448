/*
 * Text helpers that work byte by byte and treat only ASCII letters and white space specially, so
 * results do not depend on the locale and UTF-8 text passes through the case functions unharmed.
 */
#include "platform/engine/AsciiText.h"

#include <algorithm>

namespace engine {
namespace {
// ASCII only, whatever the C locale says; header names and keys are compared with it often.
constexpr char Lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }
}  // namespace

bool IsBlank(std::string_view text) { return text.find_first_not_of(kWhiteSpace) == std::string_view::npos; }

std::string_view TrimWhiteSpace(std::string_view text) {
  const auto first = text.find_first_not_of(kWhiteSpace);
  if (first == std::string_view::npos) return {};
  // For "  ab " first is 2 and the last kept index is 3, so the length is 3 - 2 + 1 = 2.
  return text.substr(first, text.find_last_not_of(kWhiteSpace) - first + 1);
}

std::string ToLowerAscii(std::string_view text) {
  std::string out(text);
  std::transform(out.begin(), out.end(), out.begin(), Lower);
  return out;
}

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i)
    if (a[i] != b[i] && Lower(a[i]) != Lower(b[i])) return false;
  return true;
}

std::string EscapeControls(std::string_view text) {
  auto caret = [](std::string& out, unsigned char c) {
    out += '^';
    // Tab, 0x09, becomes 0x49 and prints as "^I".
    out += c == 0x7F ? '?' : static_cast<char>(c + 0x40);
  };
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    // Unsigned, because a signed char would make bytes from 0x80 up negative and so pass the test
    // for controls.
    const auto c = static_cast<unsigned char>(text[i]);
    const auto next = i + 1 < text.size() ? static_cast<unsigned char>(text[i + 1]) : 0;
    if ((c < 0x20 && c != '\n') || c == 0x7F) {
      caret(out, c);
    } else if (c == 0xC2 && next >= 0x80 && next <= 0x9F) {  // a C1 control in UTF-8
      out += "M-";
      // U+0085 is the bytes C2 85: 0x85 - 0x80 = 0x05, plus 0x40 is 'E', giving "M-^E". The second
      // byte is then skipped.
      caret(out, static_cast<unsigned char>(next - 0x80));
      ++i;
    } else {
      out += static_cast<char>(c);
    }
  }
  return out;
}

}  // namespace engine
