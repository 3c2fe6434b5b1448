/*
 * Gates ad calls on two kinds of test: whether the ad manager is initialized, and whether the
 * scene flag and the saved ads-removed flag permit ads. A show request that is turned down here
 * answers its callback with false, so callers get a reply either way. Hiding and destroying a
 * banner skip the permission test, because a banner must still come down once ads are no longer
 * allowed. Start subscribes to the saved flag, so a change during play reaches the banner at once.
 */
#include "integration/Ads/AdManagerInitializer.h"

#include "Runtime/AdService/AppOpen/AppOpenAdAdapter.h"
#include "Runtime/VelmoAdService.h"
#include "integration/RemoteConfig/FirebaseController.h"
#include "platform/engine/Engine.h"
#include "save/RemoveAds.h"

namespace sudoku {

using Velmo::VelmoAdService;

bool AdManagerInitializer::AdsAllowed() {
  auto* live = instance();
  // Without a live instance only the saved flag decides.
  if (live && live->noAds) return false;
  return !RemoveAds::IsSet();
}

bool AdManagerInitializer::InterstitialAllowed() {
  // An absent count reads as 0. With a remote level of 3, a count of 2 is refused and 3 is
  // allowed.
  return AdsAllowed() && engine::Prefs().GetInt(PlayCountKey, 0) >= FirebaseController::FirstInterstitialLevel();
}

void AdManagerInitializer::EnableSafeResume() { Velmo::AdService::AppOpen::AppOpenAdAdapter::SetSafeExit(0); }

void AdManagerInitializer::Start() {
  engine::GameObject::DontDestroyOnLoad(gameObject());
  // The handler captures this, so the subscription is held in a member of the same object.
  adsRemoved_ = RemoveAds::OnChanged().Add([this](bool removed) { OnAdsRemovedChanged(removed); },
                                          "AdManagerInitializer.OnAdsRemovedChanged");
}

// Tests AdsAllowed but not the play count, which InterstitialAllowed covers.
void AdManagerInitializer::ShowInterstitial(Callback callback) {
  if (VelmoAdService::IsAdManagerInitialized() && AdsAllowed()) {
    VelmoAdService::ShowInterstitial(std::move(callback));
    return;
  }
  // Calling an empty std::function would throw, hence the test.
  if (callback) callback(false);
}

void AdManagerInitializer::ShowRewarded(Callback callback) {
  if (VelmoAdService::IsAdManagerInitialized()) {
    VelmoAdService::ShowRewardedAd(std::move(callback));
    return;
  }
  if (callback) callback(false);
}

void AdManagerInitializer::ShowBanner() {
  if (VelmoAdService::IsAdManagerInitialized() && AdsAllowed()) VelmoAdService::ShowBanner();
}

void AdManagerInitializer::HideBanner() {
  if (VelmoAdService::IsAdManagerInitialized()) VelmoAdService::HideBanner();
}

void AdManagerInitializer::DestroyBanner() {
  if (VelmoAdService::IsAdManagerInitialized()) VelmoAdService::DestroyBanner();
}

void AdManagerInitializer::OnAdsRemovedChanged(bool removed) {
  if (!VelmoAdService::IsAdManagerInitialized()) return;
  if (removed) VelmoAdService::HideBanner();
  else VelmoAdService::ShowBanner();
}

}  // namespace sudoku
