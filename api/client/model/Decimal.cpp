/*
 * Reads, writes and compares decimals by editing strings of digits, so no step rounds. A value is
 * its digits without the point plus a count of how many of them are fraction digits: 12.50 is
 * "1250" with scale 2. Parse and the integer constructor build that form without leading zeros,
 * and the comparisons bring copies of both sides to a common form.
 */
#include "api/client/model/Decimal.h"

#include <utility>

namespace Velmo::Client {
namespace {

constexpr std::string_view kMaxCoefficient = "79228162514264337593543950335";  // 2^96 - 1
constexpr int kMaxScale = 28;

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// An all-zero text keeps one zero: "000" loses two characters and stays "0", while "007" becomes
// "7".
void StripLeadingZeros(std::string& digits) {
  std::size_t first = digits.find_first_not_of('0');
  digits.erase(0, first == std::string::npos ? digits.size() - 1 : first);
  if (digits.empty()) digits = "0";
}

bool FitsCoefficient(const std::string& digits) {
  if (digits.size() != kMaxCoefficient.size()) return digits.size() < kMaxCoefficient.size();
  // At equal length, text order is numeric order, provided that leading zeros were stripped first.
  return digits <= kMaxCoefficient;
}

// The value with trailing fraction zeros removed, for comparison by value.
std::pair<std::string, int> Normalized(std::string digits, int scale) {
  while (scale > 0 && digits.size() > 1 && digits.back() == '0') {
    digits.pop_back();
    --scale;
  }
  // The loop spares the last digit, so 0.00 arrives here as "0" with scale 2 and must lose the
  // scale to equal 0.
  if (digits == "0") scale = 0;
  return {std::move(digits), scale};
}

}  // namespace

Decimal::Decimal(std::int64_t value) {
  const bool negative = value < 0;
  // Negating as unsigned avoids signed overflow for the lowest int64 value, whose magnitude is
  // 2^63.
  std::uint64_t magnitude = negative ? ~static_cast<std::uint64_t>(value) + 1 : static_cast<std::uint64_t>(value);
  digits_ = std::to_string(magnitude);
  negative_ = negative;
}

std::optional<Decimal> Decimal::Parse(std::string_view text) {
  std::size_t pos = 0;
  bool negative = false;
  if (pos < text.size() && (text[pos] == '-' || text[pos] == '+')) negative = text[pos++] == '-';
  std::string digits;
  int scale = 0;
  bool anyDigit = false;
  while (pos < text.size() && IsDigit(text[pos])) {
    digits += text[pos++];
    anyDigit = true;
  }
  if (pos < text.size() && text[pos] == '.') {
    ++pos;
    while (pos < text.size() && IsDigit(text[pos])) {
      digits += text[pos++];
      ++scale;
      anyDigit = true;
    }
  }
  if (!anyDigit) return std::nullopt;
  if (pos < text.size() && (text[pos] == 'e' || text[pos] == 'E')) {
    ++pos;
    bool negativeExponent = false;
    if (pos < text.size() && (text[pos] == '-' || text[pos] == '+')) negativeExponent = text[pos++] == '-';
    if (pos == text.size()) return std::nullopt;
    int exponent = 0;
    while (pos < text.size() && IsDigit(text[pos])) {
      exponent = exponent * 10 + (text[pos++] - '0');
      // The cap keeps `exponent` from overflowing and limits the zeros appended below to 1000.
      if (exponent > 1000) return std::nullopt;
    }
    scale += negativeExponent ? exponent : -exponent;
  }
  if (pos != text.size()) return std::nullopt;
  // "1.5e2" arrives as "15" with scale 1 - 2 = -1, so one zero is appended, giving "150" with
  // scale 0.
  if (scale < 0) {
    digits.append(static_cast<std::size_t>(-scale), '0');
    scale = 0;
  }
  StripLeadingZeros(digits);
  if (scale > kMaxScale || !FitsCoefficient(digits)) return std::nullopt;
  Decimal value;
  value.digits_ = std::move(digits);
  value.scale_ = scale;
  // Zero never keeps a minus, because both comparisons look at the sign first and would tell -0
  // from 0.
  value.negative_ = negative && value.digits_ != "0";
  return value;
}

std::string Decimal::ToString() const {
  std::string text = negative_ ? "-" : "";
  const auto scale = static_cast<std::size_t>(scale_);
  if (scale == 0) return text + digits_;
  // "5" with scale 2 needs one padding zero after the point: "0.05".
  if (digits_.size() <= scale) return text + "0." + std::string(scale - digits_.size(), '0') + digits_;
  return text + digits_.substr(0, digits_.size() - scale) + "." + digits_.substr(digits_.size() - scale);
}

std::string Decimal::ToJsonNumber() const { return scale_ == 0 ? ToString() + ".0" : ToString(); }

bool operator==(const Decimal& a, const Decimal& b) {
  return a.negative_ == b.negative_ && Normalized(a.digits_, a.scale_) == Normalized(b.digits_, b.scale_);
}

std::weak_ordering operator<=>(const Decimal& a, const Decimal& b) {
  if (a.negative_ != b.negative_) return a.negative_ ? std::weak_ordering::less : std::weak_ordering::greater;
  // Same scale on both sides, then the longer coefficient is the larger magnitude.
  std::string left = a.digits_, right = b.digits_;
  if (a.scale_ < b.scale_) left.append(static_cast<std::size_t>(b.scale_ - a.scale_), '0');
  if (b.scale_ < a.scale_) right.append(static_cast<std::size_t>(a.scale_ - b.scale_), '0');
  // Padding can turn zero into "000", which would pass for longer than the "5" of 0.05 if it were
  // not stripped.
  StripLeadingZeros(left);
  StripLeadingZeros(right);
  std::weak_ordering magnitude = left.size() != right.size() ? left.size() <=> right.size() : left.compare(right) <=> 0;
  // Comparing 0 with the result reverses it: of two negative values, the larger magnitude is the
  // lesser.
  return a.negative_ ? 0 <=> magnitude : magnitude;
}

}  // namespace Velmo::Client
