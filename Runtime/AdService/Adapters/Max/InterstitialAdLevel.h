#pragma once
#include <cstdint>

namespace Velmo::AdService::Adapters::Max {

// The levels of the interstitial waterfall; loads and shows try High, then Medium, then Main.
enum class InterstitialAdLevel : std::int32_t { Main = 0, Medium = 1, High = 2 };

// The enumerator's name, as the log lines write a level.
const char* InterstitialAdLevelName(InterstitialAdLevel level);

}  // namespace Velmo::AdService::Adapters::Max
