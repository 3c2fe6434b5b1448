/*
 * Models the "ads" part of a game's settings document as a set of nested objects held by shared
 * pointer. The individual setups keep their own fields in their own models, so this level only
 * says which setups exist.
 */
#pragma once
#include <memory>

#include "api/client/model/ModelBase.h"
#include "api/game/AdConfigSettings.h"
#include "api/game/MaxSettings.h"
#include "api/game/PlatformValues.h"

namespace Velmo::BGameApi::Model {

// Only "mediationConfig" is Required; the six setups after it are Optional, so code reading one
// must handle its absence.
#define VELMO_GAME_ADS_SETTINGS_MEMBERS(X)                                               \
  X(std::shared_ptr<PlatformValuesString>, MediationConfig, "mediationConfig", Required) \
  X(std::shared_ptr<MaxSettings>, Max, "max", Optional)                                  \
  X(std::shared_ptr<AdUnitOnlySettings>, AdMobMediation, "adMobMediation", Optional)     \
  X(std::shared_ptr<CloudXSettings>, CloudX, "cloudX", Optional)                         \
  X(std::shared_ptr<AppOpenAdsSettings>, AppOpenAds, "appOpenAds", Optional)             \
  X(std::shared_ptr<AmazonApsSettings>, AmazonAps, "amazonAps", Optional)                \
  X(std::shared_ptr<AdMobBackfillSettings>, AdMobBackfill, "adMobBackfill", Optional)

// The ad setups of a game: the mediation configuration per platform, and up to six setups.
class AdsSettings : public Velmo::Client::ModelBase<AdsSettings> {
 public:
  VELMO_MODEL(AdsSettings, VELMO_GAME_ADS_SETTINGS_MEMBERS)
};

}  // namespace Velmo::BGameApi::Model
