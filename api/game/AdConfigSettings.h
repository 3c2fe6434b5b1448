/*
 * Gives several ad setups one model body: each alias at the end picks the type of the
 * configuration and the name its description carries.
 */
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
    // The base class depends on the template arguments, so its member is found only through
    // this->. The check runs after the move above and therefore sees the pointer the caller
    // passed.
    this->CheckRequired();
  }
  // Leaves AdConfig null and skips the check, which a still unfilled object could not meet.
  explicit AdConfigSettings(Velmo::Client::DecodeKey) {}

  std::shared_ptr<Config> AdConfig;

  static const Velmo::Client::ModelDescription<AdConfigSettings>& Describe() {
    // Built once per alias, on its first call: CloudXSettings has a description of its own named
    // "CloudXSettings".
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

}  // namespace Velmo::BGameApi::Model
