#pragma once
#include <memory>
#include <utility>

#include "api/client/model/ModelBase.h"
#include "api/game/PlatformValues.h"
#include "api/game/SchemaName.h"

namespace Velmo::BGameApi::Model {

// An ad setup made of a single per-platform configuration, "adConfig", which must be present.
// The family differs only in the type of that configuration.
template <class Config, SchemaName Name>
class AdConfigSettings : public Velmo::Client::ModelBase<AdConfigSettings<Config, Name>> {
 public:
  explicit AdConfigSettings(std::shared_ptr<Config> adConfig = nullptr) : AdConfig(std::move(adConfig)) {
    this->CheckRequired();
  }
  explicit AdConfigSettings(Velmo::Client::DecodeKey) {}

  std::shared_ptr<Config> AdConfig;

  static const Velmo::Client::ModelDescription<AdConfigSettings>& Describe() {
    static const auto description =
        Velmo::Client::ModelDescription<AdConfigSettings>(Name.View()).Required("adConfig", &AdConfigSettings::AdConfig);
    return description;
  }
};

using AdUnitOnlySettings = AdConfigSettings<PlatformValuesAdUnitTriple, "AdUnitOnlySettings">;
using CloudXSettings = AdConfigSettings<PlatformValuesCloudXFields, "CloudXSettings">;
using AppOpenAdsSettings = AdConfigSettings<PlatformValuesAppOpenAdsFields, "AppOpenAdsSettings">;
using AmazonApsSettings = AdConfigSettings<PlatformValuesAmazonApsFields, "AmazonApsSettings">;
using AdMobBackfillSettings = AdConfigSettings<PlatformValuesAdMobBackfillFields, "AdMobBackfillSettings">;

// The ad-mediation SDK's setup: its ad units, its three-tier interstitial waterfall and one
// further network, each per platform and each required.
class MaxSettings : public Velmo::Client::ModelBase<MaxSettings> {
 public:
  explicit MaxSettings(std::shared_ptr<PlatformValuesAdUnitTriple> adConfig = nullptr,
                       std::shared_ptr<PlatformValuesWaterfall3Fields> waterfall3 = nullptr,
                       std::shared_ptr<PlatformValuesNeftaFields> nefta = nullptr);
  explicit MaxSettings(Velmo::Client::DecodeKey) {}

  std::shared_ptr<PlatformValuesAdUnitTriple> AdConfig;
  std::shared_ptr<PlatformValuesWaterfall3Fields> Waterfall3;
  std::shared_ptr<PlatformValuesNeftaFields> Nefta;

  static const Velmo::Client::ModelDescription<MaxSettings>& Describe();
};

// The ad setups of a game: the mediation configuration per platform, and up to six setups.
class AdsSettings : public Velmo::Client::ModelBase<AdsSettings> {
 public:
  explicit AdsSettings(std::shared_ptr<PlatformValuesString> mediationConfig = nullptr,
                       std::shared_ptr<MaxSettings> max = nullptr,
                       std::shared_ptr<AdUnitOnlySettings> adMobMediation = nullptr,
                       std::shared_ptr<CloudXSettings> cloudX = nullptr,
                       std::shared_ptr<AppOpenAdsSettings> appOpenAds = nullptr,
                       std::shared_ptr<AmazonApsSettings> amazonAps = nullptr,
                       std::shared_ptr<AdMobBackfillSettings> adMobBackfill = nullptr);
  explicit AdsSettings(Velmo::Client::DecodeKey) {}

  std::shared_ptr<PlatformValuesString> MediationConfig;
  std::shared_ptr<MaxSettings> Max;
  std::shared_ptr<AdUnitOnlySettings> AdMobMediation;
  std::shared_ptr<CloudXSettings> CloudX;
  std::shared_ptr<AppOpenAdsSettings> AppOpenAds;
  std::shared_ptr<AmazonApsSettings> AmazonAps;
  std::shared_ptr<AdMobBackfillSettings> AdMobBackfill;

  static const Velmo::Client::ModelDescription<AdsSettings>& Describe();
};

}  // namespace Velmo::BGameApi::Model
