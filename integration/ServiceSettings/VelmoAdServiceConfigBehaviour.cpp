/*
 * Fills the ad service's configuration with callbacks that forward to the game's ad rules and
 * remote values. The callbacks capture nothing, so they do not depend on this behaviour staying
 * alive.
 */
#include "integration/ServiceSettings/VelmoAdServiceConfigBehaviour.h"

#include "Runtime/AdService/Core/VelmoAdServiceConfig.h"
#include "integration/Ads/AdManagerInitializer.h"
#include "integration/RemoteConfig/FirebaseController.h"

namespace sudoku {

void VelmoAdServiceConfigBehaviour::Apply(Velmo::AdService::Core::VelmoAdServiceConfig& config) {
  config.bannerPosition = Velmo::AdService::Core::AbstractAdMediation::BannerPosition::BottomCenter;
  config.shouldLoadBannerViewGetter = [] { return AdManagerInitializer::AdsAllowed(); };
  config.shouldShowBannerViewGetter = [] { return AdManagerInitializer::AdsAllowed(); };
  config.shouldLoadInterstitialGetter = [] { return AdManagerInitializer::AdsAllowed(); };
  // Loading asks AdsAllowed but showing asks InterstitialAllowed, so an interstitial can be loaded
  // under one rule and held back by the other.
  config.shouldShowInterstitialGetter = [] { return AdManagerInitializer::InterstitialAllowed(); };
  config.interstitialShowIntervalGetter = [] { return FirebaseController::InterstitialCapSec(); };
  // An empty callable rather than an unset one: invoking it is valid and does nothing.
  config.audioMuteAction = [](bool) {};
  config.AppOpenAdShouldShowOnResumeGetter = [] { return FirebaseController::OnResumeAdEnabled(); };
  config.AppOpenAdShouldShowOnStartGetter = [] { return FirebaseController::OnStartAdEnabled(); };
  config.AppOpenAdOnResumeShowIntervalInSecondGetter = [] { return FirebaseController::OnResumeAdShowCap(); };
  // The on-start switch is asked only when the on-resume one is off.
  config.AppOpenAdShouldShowGetter = [] {
    bool wanted = FirebaseController::OnResumeAdEnabled() || FirebaseController::OnStartAdEnabled();
    // AdsAllowed is asked only if one of the switches is on; with both off the answer is false at
    // once.
    return wanted && AdManagerInitializer::AdsAllowed();
  };
}

}  // namespace sudoku
