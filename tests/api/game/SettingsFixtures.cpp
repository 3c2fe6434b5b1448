/*
 * Holds JSON bodies for the game API tests, along with helpers that derive variants from them. The
 * bodies mix filled, empty and omitted members, so one document covers several cases. Without and
 * With parse a body into a fresh Json value, edit that copy at a JSON pointer and return it as
 * compact text, while Compact makes the same round trip with no edit. The shared constants are
 * never changed by this.
 */
#include "tests/api/game/SettingsFixtures.h"

namespace game_fixtures {

using Velmo::Client::Json;

// The settings tests repeat values from here, so change both together. The gaps matter as well:
// adMobMediation, cloudX and amazonAps have no ios entry, waterfall3 and nefta give iOS just a
// false flag, and the iOS backfill list is empty, not missing. Token and key strings must stay
// distinctive, because a test searches printed text for them.
const std::string_view kFullGameSettings = R"({
  "gameSettings": {
    "common": {
      "googleMobileAds": {"androidAppId": "ca-app-pub-3940256099942544~3347511713", "iosAppId": "ca-app-pub-3940256099942544~1458002511"},
      "facebook": {"facebookAppId": "1234567890123456", "clientToken": "fb-client-token-5f2c"},
      "applovin": {"sdkKey": "applovin-sdk-key-9a8b7c"},
      "adjust": {"appToken": "adjust-app-token-4d3e"},
      "encryptionCustomKey": "custom-encryption-key-77"
    },
    "ads": {
      "mediationConfig": {"android": "max-default", "ios": "max-ios"},
      "max": {
        "adConfig": {
          "android": {"bannerAdUnitId": "a-banner", "interstitialAdUnitId": "a-inter", "rewardedAdUnitId": "a-rewarded"},
          "ios": {"bannerAdUnitId": "i-banner", "interstitialAdUnitId": "i-inter", "rewardedAdUnitId": "i-rewarded"}
        },
        "waterfall3": {
          "android": {"enabled": true, "interstitialHighUnitId": "a-high", "interstitialMediumUnitId": "a-medium", "interstitialMainUnitId": "a-main"},
          "ios": {"enabled": false}
        },
        "nefta": {
          "android": {"enabled": true, "appId": "nefta-app", "interstitialBUnitId": "nefta-inter", "rewardedBUnitId": "nefta-rewarded"},
          "ios": {"enabled": false}
        }
      },
      "adMobMediation": {
        "adConfig": {"android": {"bannerAdUnitId": "am-banner", "interstitialAdUnitId": "am-inter", "rewardedAdUnitId": "am-rewarded"}}
      },
      "cloudX": {
        "adConfig": {"android": {"appKey": "cloudx-key", "bannerAdUnitId": "cx-banner", "interstitialAdUnitId": "cx-inter", "rewardedAdUnitId": "cx-rewarded"}}
      },
      "appOpenAds": {"adConfig": {"android": {"adUnitId": "app-open-a"}, "ios": {"adUnitId": "app-open-i"}}},
      "amazonAps": {
        "adConfig": {"android": {"appId": "aps-app", "bannerSlotId": "aps-banner", "videoInterstitialSlotId": "aps-video", "rewardedVideoSlotId": "aps-rewarded"}}
      },
      "adMobBackfill": {
        "adConfig": {
          "android": {"bannerAdUnitId": "bf-banner", "interstitialAdUnitId": "bf-inter", "rewardedAdUnitIds": ["bf-r1", "bf-r2", "bf-r3"]},
          "ios": {"rewardedAdUnitIds": []}
        }
      }
    }
  }
})";

// Each recommendedVersion lies between its minVersion and maxVersion, and a filled exactVersions
// contains it. An excluded version may sit inside the range, as 4.8.0 does in 4.5.0 to 4.99.0, or
// below it, as 12.0.0 does under 12.1.0. The ad_networks range is a single version, 1.4.0.
// Mediations and adapters carry no deprecated flag, unlike the other groups, and allowedValues are
// strings even for an INTEGER property.
const std::string_view kFullLibraryVersions = R"({
  "libraries": [
    {"key": "unity-ads", "name": "Unity Ads", "platform": "BOTH",
     "versions": {"exactVersions": ["4.9.2"], "recommendedVersion": "4.9.2", "excludedVersions": ["4.8.0"], "minVersion": "4.5.0", "maxVersion": "4.99.0"},
     "deprecated": false},
    {"key": "firebase", "name": "Firebase", "platform": "ANDROID",
     "versions": {"exactVersions": [], "recommendedVersion": "11.6.0", "excludedVersions": [], "minVersion": "11.0.0", "maxVersion": "12.0.0"},
     "deprecated": true}
  ],
  "mediations": [
    {"key": "max", "name": "AppLovin MAX", "platform": "IOS",
     "versions": {"exactVersions": [], "recommendedVersion": "12.4.1", "excludedVersions": ["12.0.0"], "minVersion": "12.1.0", "maxVersion": "13.0.0"}}
  ],
  "adapters": [
    {"mediation": "AppLovin MAX", "mediationKey": "max", "network": "Meta", "key": "max-meta", "platform": "ANDROID",
     "versions": {"exactVersions": ["6.17.0.0"], "recommendedVersion": "6.17.0.0", "excludedVersions": [], "minVersion": "6.16.0.0", "maxVersion": "6.99.0.0"}},
    {"mediation": "AppLovin MAX", "mediationKey": "max", "network": "Meta", "key": "max-meta-ios", "platform": "IOS",
     "versions": {"exactVersions": [], "recommendedVersion": "6.15.1.0", "excludedVersions": [], "minVersion": "6.15.0.0", "maxVersion": "6.99.0.0"}}
  ],
  "properties": [
    {"key": "rc_interstitial_cap_sec", "name": "Interstitial cap", "valueType": "INTEGER", "allowedValues": ["30", "60", "90"],
     "supportedPlatforms": ["ANDROID", "IOS"], "platform": "BOTH",
     "versions": {"exactVersions": [], "recommendedVersion": "1.2.0", "excludedVersions": [], "minVersion": "1.0.0", "maxVersion": "2.0.0"},
     "deprecated": false},
    {"key": "ad_networks", "name": "Ad networks", "valueType": "STRING_LIST", "allowedValues": [],
     "supportedPlatforms": ["IOS"], "platform": "IOS",
     "versions": {"exactVersions": ["1.4.0"], "recommendedVersion": "1.4.0", "excludedVersions": [], "minVersion": "1.4.0", "maxVersion": "1.4.0"},
     "deprecated": true}
  ],
  "common": [
    {"key": "velmo-sdk", "name": "Velmo SDK", "platform": "BOTH",
     "versions": {"exactVersions": [], "recommendedVersion": "3.2.0", "excludedVersions": ["3.0.1"], "minVersion": "3.0.0", "maxVersion": "3.99.0"},
     "deprecated": false}
  ]
})";

// The name networks has two shapes here: objects with an active flag inside a mediation, and plain
// strings at the top level. Unity Ads is inactive under its mediation yet still appears in the
// top-level list, and the second mediation has an empty list.
const std::string_view kFullGameNetworks = R"({
  "mediations": [
    {"mediation": "AppLovin MAX", "mediationKey": "max", "group": "primary",
     "networks": [{"name": "Meta", "key": "meta", "active": true}, {"name": "Unity Ads", "key": "unity", "active": false}]},
    {"mediation": "AdMob", "mediationKey": "admob", "group": "backfill", "networks": []}
  ],
  "networks": ["Meta", "Unity Ads", "AdMob"]
})";

// In both issues, section is the first path segment after $ and field is the last one:
// $.common.adjust.appToken gives common and appToken. Paths start below gameSettings, so they are
// not interchangeable with the pointers passed to Without.
const std::string_view kFullValidation = R"({
  "valid": false,
  "issues": [
    {"path": "$.ads.max.nefta.android.appId", "section": "ads", "field": "appId", "message": "must not be empty when enabled"},
    {"path": "$.common.adjust.appToken", "section": "common", "field": "appToken", "message": "is missing"}
  ]
})";

// The root is an array, not an object. The second entry has no id and an empty providers list,
// which covers both the omitted and the empty case.
const std::string_view kMediationConfigs = R"([
  {"id": "3f2a6c1e-8b4d-4e2a-9c3f-1a2b3c4d5e6f", "key": "max-default", "name": "MAX default", "providers": ["max", "admob"]},
  {"key": "admob-only", "name": "AdMob only", "providers": []}
])";

// The parent must exist, or at() throws. A last segment that is not in the parent object erases
// nothing and raises no error, so a mistyped name returns the document with nothing removed.
std::string Without(std::string_view document, const std::string& pointer) {
  Json json = Json::parse(document);
  const Json::json_pointer path(pointer);
  // Erasing works on the containing object, so the pointer is split: /gameSettings/ads/max/nefta
  // becomes the parent /gameSettings/ads/max and the key nefta.
  json.at(path.parent_pointer()).erase(path.back());
  return json.dump();
}

// Replaces the value at an existing location and drops whatever was below it. The checked at()
// throws when the target is absent, so this cannot add a new member.
std::string With(std::string_view document, const std::string& pointer, const Json& value) {
  Json json = Json::parse(document);
  json.at(Json::json_pointer(pointer)) = value;
  return json.dump();
}

// Strips the layout whitespace of the raw literals so they can be compared with encoder output as
// plain strings. Malformed JSON makes parse throw.
std::string Compact(std::string_view document) { return Json::parse(document).dump(); }

}  // namespace game_fixtures
