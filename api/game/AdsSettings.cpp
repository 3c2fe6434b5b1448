#include "api/game/AdsSettings.h"

namespace Velmo::BGameApi::Model {

using Velmo::Client::ModelDescription;

MaxSettings::MaxSettings(std::shared_ptr<PlatformValuesAdUnitTriple> adConfig,
                         std::shared_ptr<PlatformValuesWaterfall3Fields> waterfall3,
                         std::shared_ptr<PlatformValuesNeftaFields> nefta)
    : AdConfig(std::move(adConfig)), Waterfall3(std::move(waterfall3)), Nefta(std::move(nefta)) {
  CheckRequired();
}

const ModelDescription<MaxSettings>& MaxSettings::Describe() {
  static const auto description = ModelDescription<MaxSettings>("MaxSettings")
      .Required("adConfig", &MaxSettings::AdConfig)
      .Required("waterfall3", &MaxSettings::Waterfall3)
      .Required("nefta", &MaxSettings::Nefta);
  return description;
}

AdsSettings::AdsSettings(std::shared_ptr<PlatformValuesString> mediationConfig, std::shared_ptr<MaxSettings> max,
                         std::shared_ptr<AdUnitOnlySettings> adMobMediation, std::shared_ptr<CloudXSettings> cloudX,
                         std::shared_ptr<AppOpenAdsSettings> appOpenAds, std::shared_ptr<AmazonApsSettings> amazonAps,
                         std::shared_ptr<AdMobBackfillSettings> adMobBackfill)
    : MediationConfig(std::move(mediationConfig)),
      Max(std::move(max)),
      AdMobMediation(std::move(adMobMediation)),
      CloudX(std::move(cloudX)),
      AppOpenAds(std::move(appOpenAds)),
      AmazonAps(std::move(amazonAps)),
      AdMobBackfill(std::move(adMobBackfill)) {
  CheckRequired();
}

const ModelDescription<AdsSettings>& AdsSettings::Describe() {
  static const auto description = ModelDescription<AdsSettings>("AdsSettings")
      .Required("mediationConfig", &AdsSettings::MediationConfig)
      .Optional("max", &AdsSettings::Max)
      .Optional("adMobMediation", &AdsSettings::AdMobMediation)
      .Optional("cloudX", &AdsSettings::CloudX)
      .Optional("appOpenAds", &AdsSettings::AppOpenAds)
      .Optional("amazonAps", &AdsSettings::AmazonAps)
      .Optional("adMobBackfill", &AdsSettings::AdMobBackfill);
  return description;
}

}  // namespace Velmo::BGameApi::Model
