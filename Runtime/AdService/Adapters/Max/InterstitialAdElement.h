#pragma once
#include <string>

#include "Runtime/AdService/Adapters/Max/InterstitialAdLevel.h"
#include "Runtime/AdService/Core/AbstractAdMediation.h"

namespace Velmo::AdService::Adapters::Max {

// One level of the interstitial waterfall: its ad unit and where that unit's load stands.
class InterstitialAdElement {
 public:
  using LoadState = Core::AbstractAdMediation::LoadState;

  InterstitialAdElement(InterstitialAdLevel adLevel, std::string interstitialAdUnitId, LoadState interstitialLoadState);

  InterstitialAdLevel AdLevel;
  std::string InterstitialAdUnitId;
  LoadState InterstitialLoadState;
};

}  // namespace Velmo::AdService::Adapters::Max
