/*
 * Builds the presets in layers: Default keeps the member initializers, FullScreenOrchestrated
 * turns off the interstitial and rewarded switches, and Orchestrated starts from that result and
 * takes over the banner too.
 */
#include "Runtime/AdService/Adapters/Max/MaxAdAdapterOptions.h"

namespace Velmo::AdService::Adapters::Max {

MaxAdAdapterOptions MaxAdAdapterOptions::Default() { return {}; }

MaxAdAdapterOptions MaxAdAdapterOptions::Orchestrated() {
  // Starting from the full-screen preset keeps the two in step: a switch changed there reaches
  // this preset as well.
  MaxAdAdapterOptions options = FullScreenOrchestrated();
  options.AutoLoadBannerOnInit = false;
  options.AutoRetryBannerOnLoadFail = false;
  // Set to true, not false: this switch turns work off.
  options.DisableBannerAutoRefresh = true;
  return options;
}

// The banner runs by itself; interstitials and rewarded ads load only when asked.
MaxAdAdapterOptions MaxAdAdapterOptions::FullScreenOrchestrated() {
  MaxAdAdapterOptions options;
  options.DisableMaxAutoRetries = true;
  options.IsOrchestrated = true;
  options.AutoLoadInterstitialOnInit = false;
  options.AutoLoadInterstitialOnShowFail = false;
  options.AutoLoadInterstitialAfterDismiss = false;
  options.AutoRetryInterstitialOnLoadFail = false;
  options.AutoLoadRewardedOnInit = false;
  options.AutoLoadRewardedOnShowFail = false;
  options.AutoLoadRewardedAfterDismiss = false;
  options.AutoRetryRewardedOnLoadFail = false;
  return options;
}

}  // namespace Velmo::AdService::Adapters::Max
