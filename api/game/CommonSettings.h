#pragma once
#include <memory>

#include "api/client/model/ModelBase.h"

namespace Velmo::BGameApi::Model {

// The keys of the game's SDKs. Tokens and keys show as "***" in text output so that a logged
// model never reveals them; their JSON is unchanged.

class GoogleMobileAdsSettings : public Velmo::Client::ModelBase<GoogleMobileAdsSettings> {
 public:
  explicit GoogleMobileAdsSettings(Velmo::Client::Text androidAppId = {}, Velmo::Client::Text iosAppId = {});

  Velmo::Client::Text AndroidAppId;
  Velmo::Client::Text IosAppId;

  static const Velmo::Client::ModelDescription<GoogleMobileAdsSettings>& Describe();
};

class FacebookSettings : public Velmo::Client::ModelBase<FacebookSettings> {
 public:
  explicit FacebookSettings(Velmo::Client::Text facebookAppId = {}, Velmo::Client::Text clientToken = {});

  Velmo::Client::Text FacebookAppId;
  Velmo::Client::Text ClientToken;

  static const Velmo::Client::ModelDescription<FacebookSettings>& Describe();
};

class ApplovinSettings : public Velmo::Client::ModelBase<ApplovinSettings> {
 public:
  explicit ApplovinSettings(Velmo::Client::Text sdkKey = {});

  Velmo::Client::Text SdkKey;

  static const Velmo::Client::ModelDescription<ApplovinSettings>& Describe();
};

class AdjustSettings : public Velmo::Client::ModelBase<AdjustSettings> {
 public:
  explicit AdjustSettings(Velmo::Client::Text appToken = {});

  Velmo::Client::Text AppToken;

  static const Velmo::Client::ModelDescription<AdjustSettings>& Describe();
};

// One settings object per SDK, each required, and an optional key.
class CommonSettings : public Velmo::Client::ModelBase<CommonSettings> {
 public:
  explicit CommonSettings(std::shared_ptr<GoogleMobileAdsSettings> googleMobileAds = nullptr,
                          std::shared_ptr<FacebookSettings> facebook = nullptr,
                          std::shared_ptr<ApplovinSettings> applovin = nullptr,
                          std::shared_ptr<AdjustSettings> adjust = nullptr,
                          Velmo::Client::Text encryptionCustomKey = {});
  explicit CommonSettings(Velmo::Client::DecodeKey) {}

  std::shared_ptr<GoogleMobileAdsSettings> GoogleMobileAds;
  std::shared_ptr<FacebookSettings> Facebook;
  std::shared_ptr<ApplovinSettings> Applovin;
  std::shared_ptr<AdjustSettings> Adjust;
  Velmo::Client::Text EncryptionCustomKey;

  static const Velmo::Client::ModelDescription<CommonSettings>& Describe();
};

}  // namespace Velmo::BGameApi::Model
