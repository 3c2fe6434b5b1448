#pragma once
#include <chrono>
#include <string>
#include <string_view>

namespace Velmo::Test {

// 26-character record identifiers: ten characters of milliseconds since 1970 (UTC) in base 32,
// most significant first, then sixteen random characters. Identifiers of one millisecond share
// their prefix and are not ordered among themselves; the random part is not cryptographic.
// Any thread.
class Ulid {
 public:
  static constexpr std::string_view Alphabet = "0123456789ABCDEFGHJKMNPQRSTVWXYZ";

  static std::string NewId();
  static std::string NewId(std::chrono::system_clock::time_point time);
};

}  // namespace Velmo::Test
