/*
 * Maps each waterfall level to a fixed literal; a value outside the enumerators, such as a cast 3,
 * gives "Unknown".
 */
#include "Runtime/AdService/Adapters/Max/InterstitialAdLevel.h"

namespace Velmo::AdService::Adapters::Max {

const char* InterstitialAdLevelName(InterstitialAdLevel level) {
  switch (level) {
    case InterstitialAdLevel::Main: return "Main";
    case InterstitialAdLevel::Medium: return "Medium";
    case InterstitialAdLevel::High: return "High";
  }
  return "Unknown";
}

}  // namespace Velmo::AdService::Adapters::Max
