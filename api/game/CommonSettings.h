#pragma once
#include <memory>

#include "api/client/model/ModelBase.h"
#include "api/game/AdjustSettings.h"
#include "api/game/ApplovinSettings.h"
#include "api/game/FacebookSettings.h"
#include "api/game/GoogleMobileAdsSettings.h"

namespace Velmo::BGameApi::Model {

#define VELMO_GAME_COMMON_SETTINGS_MEMBERS(X)                                               \
  X(std::shared_ptr<GoogleMobileAdsSettings>, GoogleMobileAds, "googleMobileAds", Required) \
  X(std::shared_ptr<FacebookSettings>, Facebook, "facebook", Required)                      \
  X(std::shared_ptr<ApplovinSettings>, Applovin, "applovin", Required)                      \
  X(std::shared_ptr<AdjustSettings>, Adjust, "adjust", Required)                            \
  X(Text, EncryptionCustomKey, "encryptionCustomKey", Optional, .secret = true)

// The keys of the game's SDKs: one settings object per SDK, each required, and an optional key.
// Tokens and keys show as "***" in text output so that a logged model never reveals them; their
// JSON is unchanged.
class CommonSettings : public Velmo::Client::ModelBase<CommonSettings> {
 public:
  VELMO_MODEL(CommonSettings, VELMO_GAME_COMMON_SETTINGS_MEMBERS)
};

}  // namespace Velmo::BGameApi::Model
