#pragma once
#include <functional>

#include "platform/engine/SubscriberList.h"
#include "platform/engine/Task.h"

namespace Velmo::AdService {

// A plain static facade over the runtime's ad facade, without any of the game's rules. The
// game does not use it. Its RewardedAdLoaded follows the facade's from the first use of the
// class on.
class MyAdManager {
 public:
  using Callback = std::function<void(bool)>;

  static bool ShouldDisplayBannerView();
  static bool IsBannerViewVisible();
  static void ShowBanner();
  static void HideBanner();
  static void DestroyBanner();
  static bool IsInterstitialAdReady();
  static void ShowInterstitial(Callback callback);
  static engine::Task<bool> ShowInterstitialAsync(Callback callback = {});
  static bool IsRewardedAdReady();
  static void ShowRewardedAd(Callback callback);
  static engine::Task<bool> ShowRewardedAdAsync(Callback callback = {});

  static engine::SubscriberList<>& RewardedAdLoaded();

 private:
  MyAdManager();
  // The one object, made at the first use; it holds the subscription to the facade's event.
  static MyAdManager& Instance();

  engine::Subscription rewardedLoaded_;
};

}  // namespace Velmo::AdService
