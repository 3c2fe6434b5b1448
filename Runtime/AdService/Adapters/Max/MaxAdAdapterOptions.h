#pragma once

namespace Velmo::AdService::Adapters::Max {

// Which automatic loads and retries the MAX adapter makes by itself. A new object holds the
// Default values; the orchestrated presets leave loading to whoever drives the adapter.
struct MaxAdAdapterOptions {
  bool AutoLoadBannerOnInit = true;
  bool AutoRetryBannerOnLoadFail = true;
  bool DisableBannerAutoRefresh = false;
  bool DisableMaxAutoRetries = false;
  bool IsOrchestrated = false;
  bool AutoLoadInterstitialOnInit = true;
  bool AutoLoadInterstitialOnShowFail = true;
  bool AutoLoadInterstitialAfterDismiss = true;
  bool AutoRetryInterstitialOnLoadFail = true;
  bool AutoLoadRewardedOnInit = true;
  bool AutoLoadRewardedOnShowFail = true;
  bool AutoLoadRewardedAfterDismiss = true;
  bool AutoRetryRewardedOnLoadFail = true;

  // Each call gives a new object.
  static MaxAdAdapterOptions Default();
  static MaxAdAdapterOptions Orchestrated();
  static MaxAdAdapterOptions FullScreenOrchestrated();
};

}  // namespace Velmo::AdService::Adapters::Max
