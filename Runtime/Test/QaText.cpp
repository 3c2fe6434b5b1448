#include "Runtime/Test/QaText.h"

#include <cmath>
#include <cstdio>

namespace Velmo::Test {

std::string QaText::Fixed(double value, int decimals) {
  if (!std::isfinite(value)) return std::isnan(value) ? "NaN" : (value > 0 ? "Infinity" : "-Infinity");
  // The exact decimal expansion of the binary value, rounded here by hand: printf would send a
  // tie to the even digit.
  char exact[512];
  std::snprintf(exact, sizeof exact, "%.*f", decimals + 40, std::fabs(value));
  std::string digits(exact);
  const std::size_t point = digits.find('.');
  std::string kept = digits.substr(0, point) + digits.substr(point + 1, decimals);
  if (digits[point + 1 + decimals] >= '5') {
    int i = static_cast<int>(kept.size()) - 1;
    for (; i >= 0 && kept[i] == '9'; --i) kept[i] = '0';
    if (i < 0)
      kept.insert(kept.begin(), '1');
    else
      ++kept[i];
  }
  std::string text =
      decimals > 0 ? kept.substr(0, kept.size() - decimals) + "." + kept.substr(kept.size() - decimals) : kept;
  const bool zero = kept.find_first_not_of('0') == std::string::npos;
  return (value < 0 && !zero ? "-" : "") + text;
}

double QaText::RoundHalfEven(double value, int decimals) {
  const double scale = std::pow(10.0, decimals);
  // The default rounding mode sends a tie to the even neighbour.
  return std::nearbyint(value * scale) / scale;
}

const char* QaText::TrueFalse(bool value) { return value ? "True" : "False"; }

std::string QaText::TrueFalse(std::optional<bool> value) { return value ? TrueFalse(*value) : ""; }

std::string QaText::Join(const std::vector<std::string>& parts, std::string_view separator) {
  std::string joined;
  for (std::size_t i = 0; i < parts.size(); ++i) {
    if (i > 0) joined += separator;
    joined += parts[i];
  }
  return joined;
}

}  // namespace Velmo::Test
