#pragma once
#include <string>

namespace attribution {

// One event as the attribution SDK tracks it, known to the attribution service by its token.
struct AdjustEvent {
  explicit AdjustEvent(std::string token) : eventToken(std::move(token)) {}
  std::string eventToken;
};

}  // namespace attribution
