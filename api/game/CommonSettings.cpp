#include "api/game/CommonSettings.h"

namespace Velmo::BGameApi::Model {

using Velmo::Client::ModelDescription;
using Velmo::Client::Text;

namespace {
constexpr Velmo::Client::FieldOptions kSecret{.secret = true};
}  // namespace

GoogleMobileAdsSettings::GoogleMobileAdsSettings(Text androidAppId, Text iosAppId)
    : AndroidAppId(std::move(androidAppId)), IosAppId(std::move(iosAppId)) {}

const ModelDescription<GoogleMobileAdsSettings>& GoogleMobileAdsSettings::Describe() {
  static const auto description = ModelDescription<GoogleMobileAdsSettings>("GoogleMobileAdsSettings")
      .Optional("androidAppId", &GoogleMobileAdsSettings::AndroidAppId)
      .Optional("iosAppId", &GoogleMobileAdsSettings::IosAppId);
  return description;
}

FacebookSettings::FacebookSettings(Text facebookAppId, Text clientToken)
    : FacebookAppId(std::move(facebookAppId)), ClientToken(std::move(clientToken)) {}

const ModelDescription<FacebookSettings>& FacebookSettings::Describe() {
  static const auto description = ModelDescription<FacebookSettings>("FacebookSettings")
      .Optional("facebookAppId", &FacebookSettings::FacebookAppId)
      .Optional("clientToken", &FacebookSettings::ClientToken, kSecret);
  return description;
}

ApplovinSettings::ApplovinSettings(Text sdkKey) : SdkKey(std::move(sdkKey)) {}

const ModelDescription<ApplovinSettings>& ApplovinSettings::Describe() {
  static const auto description =
      ModelDescription<ApplovinSettings>("ApplovinSettings").Optional("sdkKey", &ApplovinSettings::SdkKey, kSecret);
  return description;
}

AdjustSettings::AdjustSettings(Text appToken) : AppToken(std::move(appToken)) {}

const ModelDescription<AdjustSettings>& AdjustSettings::Describe() {
  static const auto description =
      ModelDescription<AdjustSettings>("AdjustSettings").Optional("appToken", &AdjustSettings::AppToken, kSecret);
  return description;
}

CommonSettings::CommonSettings(std::shared_ptr<GoogleMobileAdsSettings> googleMobileAds,
                               std::shared_ptr<FacebookSettings> facebook, std::shared_ptr<ApplovinSettings> applovin,
                               std::shared_ptr<AdjustSettings> adjust, Text encryptionCustomKey)
    : GoogleMobileAds(std::move(googleMobileAds)),
      Facebook(std::move(facebook)),
      Applovin(std::move(applovin)),
      Adjust(std::move(adjust)),
      EncryptionCustomKey(std::move(encryptionCustomKey)) {
  CheckRequired();
}

const ModelDescription<CommonSettings>& CommonSettings::Describe() {
  static const auto description = ModelDescription<CommonSettings>("CommonSettings")
      .Required("googleMobileAds", &CommonSettings::GoogleMobileAds)
      .Required("facebook", &CommonSettings::Facebook)
      .Required("applovin", &CommonSettings::Applovin)
      .Required("adjust", &CommonSettings::Adjust)
      .Optional("encryptionCustomKey", &CommonSettings::EncryptionCustomKey, kSecret);
  return description;
}

}  // namespace Velmo::BGameApi::Model
