#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Velmo::Test {

// How QA records write numbers, flags and lists into their texts and data.
class QaText {
 public:
  // The number with exactly `decimals` digits after the point, rounded half away from zero on
  // its exact value (2.5 gives "3", -0.25 with one decimal gives "-0.3").
  static std::string Fixed(double value, int decimals);
  // The number rounded to `decimals` digits, a tie going to the even digit (12.25 gives 12.2).
  static double RoundHalfEven(double value, int decimals);
  // "True" or "False".
  static const char* TrueFalse(bool value);
  // "True", "False", or empty without a value.
  static std::string TrueFalse(std::optional<bool> value);
  static std::string Join(const std::vector<std::string>& parts, std::string_view separator);
};

}  // namespace Velmo::Test
