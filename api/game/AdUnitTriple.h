#pragma once
#include "api/client/model/ModelBase.h"

namespace Velmo::BGameApi::Model {

#define VELMO_GAME_AD_UNIT_TRIPLE_MEMBERS(X)                      \
  X(Text, BannerAdUnitId, "bannerAdUnitId", Optional)             \
  X(Text, InterstitialAdUnitId, "interstitialAdUnitId", Optional) \
  X(Text, RewardedAdUnitId, "rewardedAdUnitId", Optional)

// Banner, interstitial and rewarded ad units of one platform.
class AdUnitTriple : public Velmo::Client::ModelBase<AdUnitTriple> {
 public:
  VELMO_MODEL(AdUnitTriple, VELMO_GAME_AD_UNIT_TRIPLE_MEMBERS)
};

}  // namespace Velmo::BGameApi::Model
