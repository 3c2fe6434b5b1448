#pragma once
#include <cstdint>

namespace Velmo::AdService::Core {

// The ad format of an ad-network paid notice.
enum class VelmoAdType : std::int32_t { Banner = 0, Interstitial = 1, Rewarded = 2 };

}  // namespace Velmo::AdService::Core
