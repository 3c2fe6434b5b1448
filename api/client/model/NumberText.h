#pragma once
#include <charconv>
#include <string>
#include <string_view>

namespace Velmo::Client {

// Appends the shortest text of a number that reads back to the same value.
template <class T>
void AppendShortestNumber(std::string& out, T value) {
  char buffer[32];
  auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
  out.append(buffer, result.ptr);
}

// Invariant text of a floating-point number: the shortest digits that read back, in plain
// notation for decimal exponents -4 to 14 and as "1.5E+20" outside them; "NaN", "Infinity",
// "-Infinity" for the values that are no numbers.
void AppendInvariantNumber(std::string& out, double value);
void AppendInvariantNumber(std::string& out, float value);

// Reads the whole of `text`, a number as JSON writes it, into `value` by the C rules whatever the
// process locale (values below the smallest double read as zero, as strtod has them). False when
// `text` is not such a number or its value is past the double range.
bool ReadJsonDouble(std::string_view text, double& value);

}  // namespace Velmo::Client
