#pragma once
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Runtime/AdService/Adapters/AdMob/AdMobBackfillAdAdapter.h"
#include "Runtime/AdService/Adapters/Max/MaxAdAdapter.h"
#include "Runtime/AdService/Core/AbstractAdMediation.h"
#include "Runtime/AdService/Mediation/InterstitialRules.h"
#include "platform/admediation/AdInfo.h"

namespace Velmo::AdService::Mediation {

// The default strategy: the MAX adapter first, the AdMob backfill adapter second. It decides
// which banner is on screen, gates interstitials with the game's rules and a cooldown, falls
// back to the backfill adapter when MAX cannot show, forwards the adapters' events and reports
// ad revenue to attribution, analytics and ad analytics. One instance per process. Main thread.
//
// Only one full-screen show runs at a time: while one is in flight, a further interstitial or
// rewarded request is answered false at once, so no fallback ad stacks on top of it.
class MaxAdmobAdMediation final : public Core::AbstractAdMediation {
 public:
  using RevenueEvent = engine::SubscriberList<const admediation::AdInfo&>;

  static MaxAdmobAdMediation& Instance();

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
  engine::Task<bool> ShowInterstitialAsync() override;
  void ShowInterstitial(std::function<void(bool)> onComplete) override;
  engine::Task<bool> ShowRewardedAdAsync() override;
  void ShowRewardedAd(std::function<void(bool)> onComplete) override;
  std::optional<std::string> GetInterstitialBlockReason() const override;
  std::optional<bool> IsInterstitialLoadedForQa() const override { return IsInterstitialLoaded(); }

  bool CanUseMax() const;
  bool CanUseAdMob() const;
  bool HasInit() const;
  bool ShouldShowInterstitial() const;
  // A show runs, or a full-screen ad of an adapter is still up: a rewarded ad is answered at its
  // reward, before the player closes it.
  bool IsShowInFlight() const override;
  // The cooldown starts now.
  void ResetInterstitialShownTime();

  static std::string BannerAdUnitIdForAmazon();
  static std::string InterstitialAdUnitIdForAmazon();
  static std::string RewardedAdUnitIdForAmazon();

  Event& MaxAdInitialized() { return maxAdInitialized_; }
  Event& MaxBannerAdLoadFailed() { return maxBannerAdLoadFailed_; }
  RevenueEvent& MaxAdRevenuePaid() { return maxAdRevenuePaid_; }

  const std::shared_ptr<Adapters::Max::MaxAdAdapter>& MaxAdapter() const { return _maxAdAdapter; }
  const std::shared_ptr<Adapters::AdMob::AdMobBackfillAdAdapter>& BackfillAdapter() const {
    return _adMobBackfillAdAdapter;
  }

  // Drops the instance, its adapters and subscriptions, as a new process would.
  static void ResetForTesting();

 private:
  MaxAdmobAdMediation() = default;

  bool IsInterstitialLoaded() const;
  void ShowBackfillInterstitial(const std::function<void(bool)>& onComplete);
  // Ends the show in flight and answers its caller.
  void FinishShow(const std::function<void(bool)>& onComplete, bool result);

  void OnMaxBannerAdLoaded();
  void OnAdMobBannerAdLoaded();
  void OnMaxBannerAdShown();
  void OnInterstitialAdClosed();
  void OnAdMobAdPaid(Core::VelmoAdType adType, const std::string& adUnitId, const adnetwork::AdValue& adValue,
                     const adnetwork::ResponseInfo* responseInfo);
  void OnMaxAdRevenuePaid(const std::string& adUnitId, const admediation::AdInfo& adInfo);

  static inline std::unique_ptr<MaxAdmobAdMediation> _instance;

  std::shared_ptr<Adapters::Max::MaxAdAdapter> _maxAdAdapter;
  std::shared_ptr<Adapters::AdMob::AdMobBackfillAdAdapter> _adMobBackfillAdAdapter;
  BoolGetter _shouldLoadBannerViewGetter, _shouldShowBannerViewGetter;
  InterstitialRules _interstitialRules;
  bool _showInFlight = false;

  std::vector<engine::Subscription> subscriptions_;
  Event maxAdInitialized_, maxBannerAdLoadFailed_;
  RevenueEvent maxAdRevenuePaid_;
};

}  // namespace Velmo::AdService::Mediation
