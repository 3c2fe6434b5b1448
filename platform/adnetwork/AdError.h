#pragma once
#include <optional>
#include <string>

namespace adnetwork {

// Why the ad-network SDK could not load or show an ad.
struct AdError {
  int code = 0;
  std::optional<std::string> message;
};

}  // namespace adnetwork
