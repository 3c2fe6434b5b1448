#pragma once
#include <string>

#include "api/client/model/ModelBase.h"

namespace Velmo::BGameApi::Model {

#define VELMO_GAME_AD_MOB_BACKFILL_FIELDS_MEMBERS(X)                     \
  X(Text, BannerAdUnitId, "bannerAdUnitId", Optional)                    \
  X(Text, InterstitialAdUnitId, "interstitialAdUnitId", Optional)        \
  X(List<std::string>, RewardedAdUnitIds, "rewardedAdUnitIds", Required)

// Backfill units of one platform; the rewarded units form an ordered list that must be present.
class AdMobBackfillFields : public Velmo::Client::ModelBase<AdMobBackfillFields> {
 public:
  VELMO_MODEL(AdMobBackfillFields, VELMO_GAME_AD_MOB_BACKFILL_FIELDS_MEMBERS)
};

}  // namespace Velmo::BGameApi::Model
