/*
 * Reads an int by trimming white space, dropping a plus sign and leaving the rest to from_chars.
 */
#include "Runtime/Privacy/DecimalInt.h"

#include <charconv>

namespace Velmo {

// " +12 " gives 12, while "+-5", "12x", blank text and "2147483648" give no value.
std::optional<int> ParseDecimalInt(std::string_view text) {
  constexpr std::string_view space = " \t\n\v\f\r";
  auto first = text.find_first_not_of(space);
  if (first == std::string_view::npos) return std::nullopt;
  text = text.substr(first, text.find_last_not_of(space) - first + 1);
  // from_chars takes a '-' but not a '+'.
  if (text.size() > 1 && text.front() == '+' && text[1] != '-' && text[1] != '+') text.remove_prefix(1);
  int value = 0;
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The end check refuses trailing characters, at which from_chars would simply stop.
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

}  // namespace Velmo
