/*
 * Converts a value's stored text to a number or boolean on each call, and throws through Refuse
 * when the text does not fit.
 */
#include "platform/analytics/ConfigValue.h"
#include "platform/engine/AsciiText.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <charconv>
#include <cstdlib>
#include <stdexcept>

namespace firebase {
namespace {
[[noreturn]] void Refuse(const std::string& data, const char* type) {
  throw std::invalid_argument("[Value: " + data + "] cannot be converted to a " + type + ".");
}

}  // namespace

std::int64_t ConfigValue::LongValue() const {
  std::int64_t value = 0;
  const char* begin = data_.data();
  const char* end = begin + data_.size();
  // std::from_chars accepts a minus sign but no plus, so a leading plus is skipped first.
  if (begin != end && *begin == '+') ++begin;
  auto [stop, error] = std::from_chars(begin, end, value);
  // Leftover text is refused as well as overflow: "12x" stops at the x, short of end.
  if (error != std::errc() || stop != end || begin == end) Refuse(data_, "long");
  return value;
}

double ConfigValue::DoubleValue() const {
  // strtod skips leading blanks but not trailing ones, which would fail the end check below, so
  // both sides are trimmed.
  const auto first = data_.find_first_not_of(" \t\r\n");
  if (first == std::string::npos) Refuse(data_, "double");
  const auto last = data_.find_last_not_of(" \t\r\n");
  const std::string trimmed = data_.substr(first, last - first + 1);
  char* stop = nullptr;
  // strtod sets errno on a range error but does not clear it on success, so an old ERANGE would
  // refuse a good number.
  errno = 0;
  double value = std::strtod(trimmed.c_str(), &stop);
  if (stop != trimmed.c_str() + trimmed.size() || errno == ERANGE) Refuse(data_, "double");
  return value;
}

bool ConfigValue::BooleanValue() const {
  const std::string lower = engine::ToLowerAscii(data_);
  for (const char* yes : {"1", "true", "t", "yes", "y", "on"})
    if (lower == yes) return true;
  for (const char* no : {"0", "false", "f", "no", "n", "off", ""})
    if (lower == no) return false;
  Refuse(data_, "boolean");
}

}  // namespace firebase
