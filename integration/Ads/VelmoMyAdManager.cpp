/*
 * Forwards the banner, interstitial and rewarded calls to VelmoAdService after making sure the
 * single MyAdManager object exists. Its constructor subscribes to the service's rewarded-ad event
 * and the handler raises this class's own list, so whichever member is called first also starts
 * that relay.
 */
#include "integration/Ads/VelmoMyAdManager.h"

#include "Runtime/VelmoAdService.h"

namespace Velmo::AdService {

engine::SubscriberList<>& MyAdManager::RewardedAdLoaded() {
  static engine::SubscriberList<> event;
  // Makes the object, so subscribing alone is enough to start the relay. The constructor names
  // this function only inside its handler, not in its own initialisation.
  Instance();
  return event;
}

MyAdManager::MyAdManager()
    : rewardedLoaded_(VelmoAdService::OnRewardedAdLoaded().Add(
          [] { RewardedAdLoaded().RaiseEach(engine::LogSubscriberFailure("MyAdManager.RewardedAdLoaded: ")); },
          "MyAdManager.OnRewardedAdLoaded")) {}

MyAdManager& MyAdManager::Instance() {
  static MyAdManager instance;
  return instance;
}

// The comma operator runs Instance() for its effect alone and returns the service's answer; the
// forwards below do the same.
bool MyAdManager::ShouldDisplayBannerView() { return Instance(), VelmoAdService::ShouldDisplayBannerView(); }
bool MyAdManager::IsBannerViewVisible() { return Instance(), VelmoAdService::IsBannerViewVisible(); }
void MyAdManager::ShowBanner() { Instance(), VelmoAdService::ShowBanner(); }
void MyAdManager::HideBanner() { Instance(), VelmoAdService::HideBanner(); }
void MyAdManager::DestroyBanner() { Instance(), VelmoAdService::DestroyBanner(); }
bool MyAdManager::IsInterstitialAdReady() { return Instance(), VelmoAdService::IsInterstitialAdReady(); }
void MyAdManager::ShowInterstitial(Callback callback) { Instance(), VelmoAdService::ShowInterstitial(std::move(callback)); }
engine::Task<bool> MyAdManager::ShowInterstitialAsync(Callback callback) {
  return Instance(), VelmoAdService::ShowInterstitialAsync(std::move(callback));
}
bool MyAdManager::IsRewardedAdReady() { return Instance(), VelmoAdService::IsRewardedAdReady(); }
void MyAdManager::ShowRewardedAd(Callback callback) { Instance(), VelmoAdService::ShowRewardedAd(std::move(callback)); }
engine::Task<bool> MyAdManager::ShowRewardedAdAsync(Callback callback) {
  return Instance(), VelmoAdService::ShowRewardedAdAsync(std::move(callback));
}

}  // namespace Velmo::AdService
