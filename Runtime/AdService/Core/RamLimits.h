#pragma once
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace Velmo::AdService::Core {

// The memory ranges ("min-max" in megabytes) one network is blocked for. Inter and Rewarded key
// their lists by "all" or by "inter_"/"rewarded_" and a waterfall position; a list of a key may
// be null in the document.
struct RamLimits {
  using RangeList = std::optional<std::vector<std::optional<std::string>>>;
  using KeyedRanges = std::optional<std::map<std::string, RangeList>>;
  RangeList All, Banner;
  KeyedRanges Inter, Rewarded;
};

}  // namespace Velmo::AdService::Core
