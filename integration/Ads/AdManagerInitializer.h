#pragma once
#include <functional>

#include "app/SingletonBehaviour.h"
#include "platform/engine/Subscription.h"

namespace sudoku {

// The game's one way to banners, interstitials and rewarded ads: it applies the game's rules
// (ads allowed at all, interstitials from a number of started games on) and hands what passes
// to the runtime's ad facade, which applies them again through the ad settings. Before the ad
// layer exists every show answers false at once. Kept across scene loads.
class AdManagerInitializer final : public SingletonBehaviour<AdManagerInitializer> {
 public:
  using Callback = std::function<void(bool)>;

  static constexpr const char* PlayCountKey = "play_cnt";

  // Set in the scene: no banners, interstitials or app-open ads; rewarded ads stay.
  bool noAds = false;

  // No live instance with noAds, and the ads-removed flag not set.
  static bool AdsAllowed();
  // AdsAllowed, and at least the remote number of games started.
  static bool InterstitialAllowed();
  // The next return to the foreground shows no app-open ad.
  static void EnableSafeResume();

  void Start() override;

  void ShowInterstitial(Callback callback);
  // Not subject to AdsAllowed: the player asks for it.
  void ShowRewarded(Callback callback);
  void ShowBanner();
  void HideBanner();
  void DestroyBanner();
  bool ShouldShowAds() const { return AdsAllowed(); }

 private:
  void OnAdsRemovedChanged(bool removed);

  engine::Subscription adsRemoved_;
};

}  // namespace sudoku
