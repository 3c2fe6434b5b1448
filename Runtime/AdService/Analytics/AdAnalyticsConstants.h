/*
 * Holds the fixed mediation and ad-type words as constexpr character arrays, which convert to the
 * records' text type. Compare them as strings, since == between two arrays compares addresses.
 */
#pragma once

namespace Velmo::Ads::Analytics {

// The words of ad-analytics records.
struct AdAnalyticsConstants {
  struct Mediation {
    static constexpr char Max[] = "max";
    static constexpr char AdMob[] = "admob";
    static constexpr char AdmobBackfill[] = "admobbackfill";
  };
  struct AdType {
    static constexpr char Interstitial[] = "interstitial";
    static constexpr char InterstitialMedium[] = "interstitial_medium";
    static constexpr char InterstitialHigh[] = "interstitial_high";
    static constexpr char Rewarded[] = "rewarded";
    static constexpr char Banner[] = "banner";
  };
};

}  // namespace Velmo::Ads::Analytics
