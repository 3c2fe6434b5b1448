#pragma once
#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Velmo::Client {

// An exact base-10 number: a coefficient below 2^96, a sign and a scale of 0 to 28 fraction
// digits. It is never held as a binary floating-point value, so the digits it was given are
// the digits it writes, trailing zeros of its scale included.
class Decimal {
 public:
  Decimal() = default;
  Decimal(std::int64_t value);  // NOLINT(google-explicit-constructor): a whole number is a decimal

  // Plain or exponent notation ("12.50", "-3", "1.5e2"). Fails for anything else, for a
  // coefficient of 2^96 or more and for more than 28 fraction digits.
  static std::optional<Decimal> Parse(std::string_view text);

  // Plain notation with the exact digits: "12.50", "-3".
  std::string ToString() const;
  // The JSON number: as ToString, with ".0" added to a value without fraction digits.
  std::string ToJsonNumber() const;

  bool IsZero() const { return digits_ == "0"; }
  bool IsNegative() const { return negative_; }
  int Scale() const { return scale_; }

  // Equal and ordered by value: 1.5 equals 1.50, -2 is below 0.1.
  friend bool operator==(const Decimal& a, const Decimal& b);
  friend std::weak_ordering operator<=>(const Decimal& a, const Decimal& b);

 private:
  bool negative_ = false;
  std::string digits_ = "0";  // coefficient, no leading zeros
  int scale_ = 0;
};

}  // namespace Velmo::Client
