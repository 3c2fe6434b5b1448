#pragma once
#include <optional>
#include <string>

namespace adnetwork {

// Why the ad-network SDK could not load or show an ad.
struct AdError {
  int code = 0;
  std::optional<std::string> message;

  // The SDK's text form, as "Code: 3, Message: No fill."
  std::string ToString() const { return "Code: " + std::to_string(code) + ", Message: " + message.value_or(""); }
};

}  // namespace adnetwork
