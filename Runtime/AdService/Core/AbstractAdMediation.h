#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "Runtime/AdService/Core/VelmoAdType.h"
#include "platform/admediation/BannerPosition.h"
#include "platform/adnetwork/AdPosition.h"
#include "platform/adnetwork/AdValue.h"
#include "platform/adnetwork/ResponseInfo.h"
#include "platform/engine/SubscriberList.h"
#include "platform/engine/Task.h"
#include "platform/engine/UiColor.h"

namespace Velmo::AdService::Core {

class VelmoAdSettings;

// The mediation strategy the ad facade holds and drives: banners, interstitials and rewarded
// ads over two ad-network adapters, under the game's rules. Its events are subscriber lists:
// subscribing is safe from any thread and a subscription ends with its handle. The strategy and
// its callers run on the main thread.
class AbstractAdMediation {
 public:
  enum class InitState : std::int32_t { NotInitialized = 0, Initializing = 1, Initialized = 2 };
  enum class LoadState : std::int32_t { NotLoaded = 0, Loading = 1, Loaded = 2 };
  enum class BannerPosition : std::int32_t {
    TopLeft = 0,
    TopCenter = 1,
    TopRight = 2,
    Centered = 3,
    CenterLeft = 4,
    CenterRight = 5,
    BottomLeft = 6,
    BottomCenter = 7,
    BottomRight = 8
  };
  enum class RewardedAdResult : std::int32_t {
    NotInitialized = 0,
    NotLoaded = 1,
    Rewarded = 2,
    Cancelled = 3,
    FailedToDisplay = 4,
    FailedToLoad = 5
  };

  using Event = engine::SubscriberList<>;
  // Ad type, ad unit, the paid value and the answer's response information (null when none).
  using AdPaidEvent =
      engine::SubscriberList<VelmoAdType, const std::string&, const adnetwork::AdValue&, const adnetwork::ResponseInfo*>;
  using BoolGetter = std::function<bool()>;
  using IntervalGetter = std::function<std::int32_t()>;

  virtual ~AbstractAdMediation() = default;
  AbstractAdMediation(const AbstractAdMediation&) = delete;
  AbstractAdMediation& operator=(const AbstractAdMediation&) = delete;

  // The settings the strategy was started with; null until a strategy's Init stores them.
  static std::shared_ptr<const Core::VelmoAdSettings> VelmoAdSettings() { return s_velmoAdSettings; }

  bool IsBannerViewVisible() const { return isBannerViewVisible_; }
  bool ShouldDisplayBannerView() const { return shouldDisplayBannerView_; }

  Event& AdMobInitialized() { return adMobInitialized_; }
  Event& BannerAdClicked() { return bannerAdClicked_; }
  AdPaidEvent& AdMobAdPaid() { return adMobAdPaid_; }
  Event& InterstitialAdClosed() { return interstitialAdClosed_; }
  Event& RewardedAdLoaded() { return rewardedAdLoaded_; }
  Event& BannerAdShown() { return bannerAdShown_; }
  Event& BannerAdHidden() { return bannerAdHidden_; }
  Event& AnyBannerAdLoadFailed() { return anyBannerAdLoadFailed_; }
  Event& AdMobBannerAdLoadFailed() { return adMobBannerAdLoadFailed_; }

  virtual bool IsInterstitialAdReady() const = 0;
  virtual bool IsRewardedAdReady() const = 0;
  // An absent getter allows; an absent interval means no cooldown.
  virtual void Init(std::shared_ptr<const Core::VelmoAdSettings> velmoAdSettings, BannerPosition bannerPosition,
                    std::optional<engine::UiColor> bannerBackgroundColor, BoolGetter shouldLoadBannerViewGetter,
                    BoolGetter shouldShowBannerViewGetter, BoolGetter shouldLoadInterstitialGetter,
                    BoolGetter shouldShowInterstitialGetter, IntervalGetter interstitialShowIntervalGetter,
                    std::function<void(bool)> audioMuteStateSetter, bool cmpDoNotSell) = 0;
  virtual void ShowBanner() = 0;
  // Hides any banner and raises BannerAdHidden.
  virtual void HideBanner() = 0;
  virtual void DestroyBanner() = 0;
  // Completes with what the callback of ShowInterstitial would get.
  virtual engine::Task<bool> ShowInterstitialAsync() = 0;
  // The callback is called once: true when an interstitial was shown.
  virtual void ShowInterstitial(std::function<void(bool)> onComplete) = 0;
  virtual engine::Task<bool> ShowRewardedAdAsync() = 0;
  // onComplete is called once: true only when the user earned the reward.
  virtual void ShowRewardedAd(std::function<void(bool)> onComplete) = 0;
  // Why an interstitial would not show now ("game_rule", "cooldown", "not_loaded"); none when
  // it would, and none from a strategy that does not tell.
  virtual std::optional<std::string> GetInterstitialBlockReason() const { return std::nullopt; }
  // For QA reports: whether an interstitial is loaded whatever the rules say; no value from a
  // strategy that does not tell.
  virtual std::optional<bool> IsInterstitialLoadedForQa() const { return std::nullopt; }
  // A show runs or one of the strategy's full-screen ads is still up: a rewarded ad may be
  // answered at its reward, before the player closes it. False from a strategy that does not tell.
  virtual bool IsShowInFlight() const { return false; }

  // The two SDKs' banner positions for each of ours.
  static admediation::BannerPosition ToMediationPosition(BannerPosition position);
  static adnetwork::AdPosition ToNetworkPosition(BannerPosition position);

  // Forgets the stored settings, as a new process would.
  static void ResetForTesting() { s_velmoAdSettings.reset(); }

 protected:
  AbstractAdMediation() = default;

  static void SetVelmoAdSettings(std::shared_ptr<const Core::VelmoAdSettings> settings) {
    s_velmoAdSettings = std::move(settings);
  }
  void SetIsBannerViewVisible(bool visible) { isBannerViewVisible_ = visible; }
  void SetShouldDisplayBannerView(bool display) { shouldDisplayBannerView_ = display; }

  // Raises an event; a failing subscriber is logged and the next runs.
  static void Raise(const Event& event);
  static void Raise(const AdPaidEvent& event, VelmoAdType adType, const std::string& adUnitId,
                    const adnetwork::AdValue& adValue, const adnetwork::ResponseInfo* responseInfo);

 private:
  static inline std::shared_ptr<const Core::VelmoAdSettings> s_velmoAdSettings;
  bool isBannerViewVisible_ = false;
  bool shouldDisplayBannerView_ = false;
  Event adMobInitialized_, bannerAdClicked_, interstitialAdClosed_, rewardedAdLoaded_, bannerAdShown_, bannerAdHidden_,
      anyBannerAdLoadFailed_, adMobBannerAdLoadFailed_;
  AdPaidEvent adMobAdPaid_;
};

}  // namespace Velmo::AdService::Core
