#pragma once
#include <chrono>
#include <optional>
#include <string>
#include <string_view>

namespace Velmo::Api::Session {

// The token pair of the token file. A new record has both tokens empty; a token may also be
// absent (null), which leaves it out of the written form.
class TokenData {
 public:
  std::optional<std::string> AccessToken = std::string();
  std::optional<std::string> RefreshToken = std::string();

  // Members "access_token" and "refresh_token"; others are ignored, a missing one stays empty,
  // the literal null gives a new record. Anything else that is not such an object throws
  // std::runtime_error with a message that never quotes the text.
  static TokenData FromJson(std::string_view text);
  // Two-space indented, "access_token" before "refresh_token", absent tokens left out.
  std::string ToJson() const;
  // Whether the token's "exp" claim (a JWT payload read without checking the signature) lies at
  // or before `now`. Anything unreadable counts as expired.
  static bool IsExpired(std::chrono::system_clock::time_point now, std::string_view token);
};

}  // namespace Velmo::Api::Session
