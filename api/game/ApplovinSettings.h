#pragma once
#include "api/client/model/ModelBase.h"

namespace Velmo::BGameApi::Model {

#define VELMO_GAME_APPLOVIN_SETTINGS_MEMBERS(X)       \
  X(Text, SdkKey, "sdkKey", Optional, .secret = true)

// The key of the ad-mediation SDK; it shows as "***" in text output.
class ApplovinSettings : public Velmo::Client::ModelBase<ApplovinSettings> {
 public:
  VELMO_MODEL(ApplovinSettings, VELMO_GAME_APPLOVIN_SETTINGS_MEMBERS)
};

}  // namespace Velmo::BGameApi::Model
