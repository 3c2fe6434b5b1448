#pragma once
#include "api/client/model/ModelBase.h"

namespace Velmo::BGameApi::Model {

#define VELMO_GAME_NEFTA_FIELDS_MEMBERS(X)                      \
  X(bool, Enabled, "enabled", Required)                         \
  X(Text, AppId, "appId", Optional)                             \
  X(Text, InterstitialBUnitId, "interstitialBUnitId", Optional) \
  X(Text, RewardedBUnitId, "rewardedBUnitId", Optional)

// The further network of the mediation setup, on one platform.
class NeftaFields : public Velmo::Client::ModelBase<NeftaFields> {
 public:
  VELMO_MODEL(NeftaFields, VELMO_GAME_NEFTA_FIELDS_MEMBERS)
};

}  // namespace Velmo::BGameApi::Model
