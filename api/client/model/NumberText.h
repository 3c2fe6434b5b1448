#pragma once
#include <charconv>
#include <string>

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

}  // namespace Velmo::Client
