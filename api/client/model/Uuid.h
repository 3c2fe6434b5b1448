#pragma once
#include <array>
#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Velmo::Client {

// A 128-bit identifier. Its text is always the 36-character hyphenated lower-case form; the
// default value is all zero.
class Uuid {
 public:
  constexpr Uuid() = default;
  explicit constexpr Uuid(const std::array<std::uint8_t, 16>& bytes) : bytes_(bytes) {}

  // Accepts the hyphenated form (optionally in braces or parentheses), the 32-digit form and the
  // hexadecimal structure "{0x0a1b2c3d,0x4e5f,0x6071,{0x82,0x93,...}}", any letter case.
  static std::optional<Uuid> Parse(std::string_view text);

  std::string ToString() const;
  bool IsZero() const;
  const std::array<std::uint8_t, 16>& Bytes() const { return bytes_; }

  friend bool operator==(const Uuid&, const Uuid&) = default;
  friend auto operator<=>(const Uuid&, const Uuid&) = default;

 private:
  std::array<std::uint8_t, 16> bytes_{};
};

}  // namespace Velmo::Client
