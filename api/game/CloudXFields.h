#pragma once
#include "api/client/model/ModelBase.h"

namespace Velmo::BGameApi::Model {

#define VELMO_GAME_CLOUD_XFIELDS_MEMBERS(X)                       \
  X(Text, AppKey, "appKey", Optional)                             \
  X(Text, BannerAdUnitId, "bannerAdUnitId", Optional)             \
  X(Text, InterstitialAdUnitId, "interstitialAdUnitId", Optional) \
  X(Text, RewardedAdUnitId, "rewardedAdUnitId", Optional)

// The app key and ad units of the CloudX setup on one platform.
class CloudXFields : public Velmo::Client::ModelBase<CloudXFields> {
 public:
  VELMO_MODEL(CloudXFields, VELMO_GAME_CLOUD_XFIELDS_MEMBERS)
};

}  // namespace Velmo::BGameApi::Model
