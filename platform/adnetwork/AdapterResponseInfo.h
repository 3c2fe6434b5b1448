#pragma once
#include <cstdint>
#include <optional>
#include <string>

namespace adnetwork {

// The ad source that answered one ad request, and how long it took.
struct AdapterResponseInfo {
  std::optional<std::string> adSourceName;
  std::int64_t latencyMillis = 0;
};

}  // namespace adnetwork
