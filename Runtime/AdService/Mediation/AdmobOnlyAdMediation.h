#pragma once
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Runtime/AdService/Adapters/AdMob/AdMobAdAdapter.h"
#include "Runtime/AdService/Adapters/AdMob/AdMobBackfillAdAdapter.h"
#include "Runtime/AdService/Core/AbstractAdMediation.h"
#include "Runtime/AdService/Mediation/InterstitialRules.h"

namespace Velmo::AdService::Mediation {

// The strategy without the mediation SDK: the AdMob preload adapter first, which starts the ad
// network, and the AdMob backfill adapter second, created once the network is up and run
// without banners. Readiness is tested before the one attempt a call makes; interstitials pass
// the game's rules and a cooldown on real time. One instance per process. Main thread.
//
// Only one full-screen show runs at a time: while one is in flight, a further interstitial or
// rewarded request is answered false at once.
class AdmobOnlyAdMediation final : public Core::AbstractAdMediation {
 public:
  static AdmobOnlyAdMediation& Instance();

  bool IsInterstitialAdReady() const override;
  bool IsRewardedAdReady() const override;
  void Init(std::shared_ptr<const Core::VelmoAdSettings> velmoAdSettings, BannerPosition bannerPosition,
            std::optional<engine::UiColor> bannerBackgroundColor, BoolGetter shouldLoadBannerViewGetter,
            BoolGetter shouldShowBannerViewGetter, BoolGetter shouldLoadInterstitialGetter,
            BoolGetter shouldShowInterstitialGetter, IntervalGetter interstitialShowIntervalGetter,
            std::function<void(bool)> audioMuteStateSetter, bool cmpDoNotSell) override;
  void ShowBanner() override;
  void HideBanner() override;
  void DestroyBanner() override;
  // The task forms complete through the runtime's dispatcher: on the main thread, a frame later.
  engine::Task<bool> ShowInterstitialAsync() override;
  void ShowInterstitial(std::function<void(bool)> onComplete) override;
  engine::Task<bool> ShowRewardedAdAsync() override;
  void ShowRewardedAd(std::function<void(bool)> onComplete) override;
  std::optional<std::string> GetInterstitialBlockReason() const override;
  std::optional<bool> IsInterstitialLoadedForQa() const override { return IsInterstitialLoaded(); }

  bool ShouldShowInterstitial() const;
  // A show runs, or a full-screen ad of an adapter is still up: a rewarded ad is answered at its
  // reward, before the player closes it.
  bool IsShowInFlight() const override;
  // The cooldown starts now.
  void ResetInterstitialShownTime();

  const std::unique_ptr<Adapters::AdMob::AdMobAdAdapter>& PreloadAdapter() const { return _adMobAdAdapter; }
  const std::shared_ptr<Adapters::AdMob::AdMobBackfillAdAdapter>& BackfillAdapter() const {
    return _adMobBackfillAdAdapter;
  }

  // Drops the instance, its adapters and subscriptions, as a new process would.
  static void ResetForTesting();

 private:
  AdmobOnlyAdMediation() = default;

  bool CanUseAdMobPreload() const;
  bool CanUseAdMobBackfill() const;
  bool IsInterstitialLoaded() const;
  void InitAdMobBackfill(BannerPosition position, std::optional<bool> loadBanners, std::optional<bool> loadInterstitials);
  // Ends the show in flight and answers its caller.
  void FinishShow(const std::function<void(bool)>& onComplete, bool result);

  void OnAdMobInitialized();
  void OnPreloadBannerAdLoaded();
  void OnAdMobAdPaid(Core::VelmoAdType adType, const std::string& adUnitId, const adnetwork::AdValue& adValue,
                     const adnetwork::ResponseInfo* responseInfo);

  static inline std::unique_ptr<AdmobOnlyAdMediation> _instance;

  std::unique_ptr<Adapters::AdMob::AdMobAdAdapter> _adMobAdAdapter;
  std::shared_ptr<Adapters::AdMob::AdMobBackfillAdAdapter> _adMobBackfillAdAdapter;
  BoolGetter _shouldLoadBannerViewGetter, _shouldShowBannerViewGetter;
  InterstitialRules _interstitialRules;
  bool _showInFlight = false;

  std::vector<engine::Subscription> subscriptions_;
};

}  // namespace Velmo::AdService::Mediation
