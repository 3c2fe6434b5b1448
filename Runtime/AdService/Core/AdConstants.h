#pragma once

namespace Velmo::AdService::Core {

// The keys of the block lists: ad networks and ad types, in lower case.
struct AdConstants {
  static constexpr char Admob[] = "admob";
  static constexpr char Applovin[] = "applovin";
  static constexpr char AmazonAPS[] = "amazonaps";
  static constexpr char Odeeo[] = "odeeo";
  static constexpr char ImmersiveAds[] = "immersiveads";
  static constexpr char AppOpen[] = "appopen";
  static constexpr char AudioMob[] = "audiomob";
  static constexpr char AdInMo[] = "adinmo";
  static constexpr char PlayGap[] = "playgap";
  static constexpr char All[] = "all";
  static constexpr char Banner[] = "banner";
  static constexpr char Inter[] = "inter";
  static constexpr char Rewarded[] = "rewarded";
};

}  // namespace Velmo::AdService::Core
