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

}  // namespace Velmo::Client
