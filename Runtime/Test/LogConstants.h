/*
 * Holds fixed texts, grouped by what they name, with no logic of their own. The groups are
 * separate vocabularies: the same network can be spelled differently in two of them, so a constant
 * from one group can't stand in for its namesake in another.
 */
#pragma once

namespace Velmo::Test {

// The texts callers pass to the collector for SDKs, ad types, mediations and test keys.
struct LogConstants {
  struct SdkType {
    static constexpr const char* Firebase = "firebase";
    static constexpr const char* FirebaseRemoteConfig = "firebase_remote_config";
    static constexpr const char* Adjust = "adjust";
    static constexpr const char* Max = "max";
    // Differs from Mediation::AdMob, which is "admob-mediation"; comparing the two texts finds no
    // match.
    static constexpr const char* AdMob = "admob";
    static constexpr const char* AdMobBackfill = "admob_backfill";
    static constexpr const char* Facebook = "facebook";
    static constexpr const char* CloudX = "cloudX";
  };
  struct AdType {
    static constexpr const char* Banner = "banner";
    static constexpr const char* Interstitial = "interstitial";
    static constexpr const char* InterstitialMedium = "interstitial_medium";
    static constexpr const char* InterstitialHigh = "interstitial_high";
    static constexpr const char* Rewarded = "rewarded";
    static constexpr const char* AppOpen = "app_open";
  };
  struct Mediation {
    static constexpr const char* Max = "max";
    static constexpr const char* AdMob = "admob-mediation";
    static constexpr const char* AdmobBackfill = "admob-backfill";
    // All lower case here, while SdkType::CloudX has a capital X, so a case-sensitive comparison
    // tells them apart.
    static constexpr const char* CloudX = "cloudx";
    static constexpr const char* AppOpen = "app-open-ads";
  };
  struct RemoteConfigKey {
    static constexpr const char* TestParameter = "test_parameter";
  };
};

}  // namespace Velmo::Test
