/*
 * Models the SDK's app ids as two optional texts, so either platform can be left out.
 */
#pragma once
#include "api/client/model/ModelBase.h"

namespace Velmo::BGameApi::Model {

// The platform is part of the member name here, not a PlatformValues wrapper.
#define VELMO_GAME_GOOGLE_MOBILE_ADS_SETTINGS_MEMBERS(X) \
  X(Text, AndroidAppId, "androidAppId", Optional)        \
  X(Text, IosAppId, "iosAppId", Optional)

// The app ids of the mobile-ads SDK.
class GoogleMobileAdsSettings : public Velmo::Client::ModelBase<GoogleMobileAdsSettings> {
 public:
  VELMO_MODEL(GoogleMobileAdsSettings, VELMO_GAME_GOOGLE_MOBILE_ADS_SETTINGS_MEMBERS)
};

}  // namespace Velmo::BGameApi::Model
