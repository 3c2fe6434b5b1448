#pragma once
#include "api/client/model/ModelBase.h"

namespace Velmo::BGameApi::Model {

#define VELMO_GAME_AMAZON_APS_FIELDS_MEMBERS(X)                         \
  X(Text, AppId, "appId", Optional)                                     \
  X(Text, BannerSlotId, "bannerSlotId", Optional)                       \
  X(Text, VideoInterstitialSlotId, "videoInterstitialSlotId", Optional) \
  X(Text, RewardedVideoSlotId, "rewardedVideoSlotId", Optional)

// The app id and ad slots of the Amazon APS setup on one platform.
class AmazonApsFields : public Velmo::Client::ModelBase<AmazonApsFields> {
 public:
  VELMO_MODEL(AmazonApsFields, VELMO_GAME_AMAZON_APS_FIELDS_MEMBERS)
};

}  // namespace Velmo::BGameApi::Model
