#pragma once
#include <atomic>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Runtime/AdService/Core/AbstractAdMediation.h"
#include "platform/adnetwork/AdFormat.h"
#include "platform/adnetwork/AdPosition.h"
#include "platform/adnetwork/BannerView.h"
#include "platform/adnetwork/InterstitialAd.h"
#include "platform/adnetwork/RewardedAd.h"
#include "platform/engine/SubscriberList.h"
#include "platform/engine/Subscription.h"
#include "platform/engine/Task.h"

namespace Velmo::AdService::Adapters::AdMob {

// Drives the ad-network SDK directly: its start, one anchored adaptive banner with its own
// retries, and interstitial and rewarded ads through the SDK's preloaders (the SDK keeps the
// buffers filled; a show takes one ad out). Every SDK callback copies what it needs and is acted
// on through the runtime's ThreadDispatcher, at a later frame even when it came on the main
// thread. Operations and events belong to the main thread; subscribing is safe from any thread.
// Only one full-screen show runs at a time: a show asked for while one is on answers at once.
class AdMobAdAdapter {
 public:
  using InitState = Core::AbstractAdMediation::InitState;
  using RewardedAdResult = Core::AbstractAdMediation::RewardedAdResult;
  using Event = engine::SubscriberList<>;
  using AdPaidEvent = Core::AbstractAdMediation::AdPaidEvent;

  static constexpr int InterstitialBufferSize = 2;
  static constexpr int RewardedBufferSize = 3;
  static constexpr int InterstitialPreloadDelayMs = 3000;
  static constexpr int RewardedPreloadDelayMs = 2000;
  static constexpr int MaxBannerRetryExponent = 6;
  static constexpr float RewardedCloseWaitSeconds = 1.0f;

  AdMobAdAdapter();
  ~AdMobAdAdapter();
  AdMobAdAdapter(const AdMobAdAdapter&) = delete;
  AdMobAdAdapter& operator=(const AdMobAdAdapter&) = delete;

  // Starts the SDK once; a start that threw may be tried again.
  void Init(adnetwork::AdPosition bannerPosition, bool initializeBannerView, bool initializeInterstitialAd);
  InitState InitializationState() const { return _initializationState; }
  bool IsBannerViewVisible() const { return _isBannerViewVisible; }
  // True only when a loaded banner was shown now; asks for a banner when none was requested.
  bool TryShowBannerView();
  void HideBannerView();
  void DestroyBannerView();
  // The readiness tests ask neither the block lists nor the start state. While a show of their
  // kind is on (a rewarded one through its close wait) they are false, as a poll would be
  // refused however full the buffer.
  bool IsInterstitialReady() const;
  // A full-screen ad of this adapter is up (a rewarded one until the wait after its close ends).
  bool IsShowingFullScreenAd() const { return _interstitialShowing || _rewardedShowing; }
  // onComplete(true) at the close of the shown ad, false when none could be shown.
  void PollAndShowInterstitialAd(std::function<void(bool)> onComplete);
  bool IsRewardedReady() const;
  // Rewarded at the reward, Cancelled a second after a close without one, else why not.
  void PollAndShowRewardedAd(std::function<void(RewardedAdResult)> callback);

  Event& Initialized() { return initialized_; }
  Event& BannerAdInitialized() { return bannerAdInitialized_; }
  Event& BannerViewLoaded() { return bannerViewLoaded_; }
  Event& BannerViewLoadFailed() { return bannerViewLoadFailed_; }
  Event& BannerViewShown() { return bannerViewShown_; }
  Event& BannerViewClicked() { return bannerViewClicked_; }
  Event& BannerAdDestroyed() { return bannerAdDestroyed_; }
  AdPaidEvent& BannerViewAdPaid() { return bannerViewAdPaid_; }
  AdPaidEvent& InterstitialAdPaid() { return interstitialAdPaid_; }
  Event& RewardedAdLoaded() { return rewardedAdLoaded_; }
  AdPaidEvent& RewardedAdPaid() { return rewardedAdPaid_; }

 private:
  // Reached weakly by everything queued for later, so that nothing runs on a gone adapter.
  struct Life {};
  using Weak = std::weak_ptr<Life>;

  // Any thread; touches no member, so an SDK thread may call it while the adapter goes.
  static void OnMainThread(Weak life, std::function<void()> step);
  void OnSdkReady();
  static engine::Task<void> StartPreloadingAfterDelays(Weak life, AdMobAdAdapter* self);
  std::optional<adnetwork::PreloadConfiguration> GetPreloadConfiguration(adnetwork::AdFormat format) const;
  template <class Preloader>
  void StartPreloading(adnetwork::AdFormat format, std::optional<adnetwork::PreloadConfiguration>& kept);
  void StartInterstitialPreloading();
  void StartRewardedPreloading();
  void RequestBanner(adnetwork::AdPosition position);
  void AttachBannerHandlers(const std::shared_ptr<adnetwork::BannerView>& view);
  void OnBannerLoaded();
  void OnBannerRefreshFailed(const std::string& code, const std::string& message, const std::string& text);
  void OnBannerLoadFailed(const std::string& code, const std::string& message, float delay,
                          std::weak_ptr<adnetwork::BannerView> failedView);
  // The banner asked for again after the delay, while the failed view is still the current one.
  void ScheduleBannerRetry(float delay, std::weak_ptr<adnetwork::BannerView> failedView);
  template <class Ad>
  void AttachFullScreenHandlers(const std::shared_ptr<Ad>& ad, Core::VelmoAdType adType);
  void OnInterstitialClosed();
  void OnInterstitialFailed(const std::string& code, const std::string& message, const std::string& text);
  void OnRewardGranted(double amount, const std::string& type);
  void OnRewardedClosed();
  void OnRewardedCloseWaitOver();
  void OnRewardedFailed(const std::string& code, const std::string& message, const std::string& text);
  void OnAdPaid(Core::VelmoAdType adType, const adnetwork::AdValue& value);
  void OnDoNotSellChanged();

  bool IsBlocked(const char* adType) const;
  std::string BannerUnitId() const;
  std::string InterstitialUnitId() const;
  std::string RewardedUnitId() const;

  bool _isBannerViewVisible = false;
  std::optional<adnetwork::PreloadConfiguration> _preloadConfigInterstitial;
  std::optional<adnetwork::PreloadConfiguration> _preloadConfigRewarded;
  std::function<void(RewardedAdResult)> _rewardedAdCallback;
  bool _isRewardedAdRewardEarned = false;
  std::shared_ptr<adnetwork::InterstitialAd> currentInterstitialAd;
  std::shared_ptr<adnetwork::RewardedAd> currentRewardedAd;
  InitState _bannerInitializationState = InitState::NotInitialized;
  std::function<void(bool)> _interstitialAdCallback;
  // Counted up in the SDK's failure callback, on whatever thread it comes.
  std::atomic<int> _retryAttemptBannerView{0};
  // A banner load threw and its retry has not run yet (main thread).
  bool _bannerRetryPending = false;
  std::shared_ptr<adnetwork::BannerView> _bannerView;
  InitState _initializationState = InitState::NotInitialized;
  adnetwork::AdPosition _bannerViewPosition = adnetwork::AdPosition::Bottom;
  // Read by the SDK's failure callback to tell a failed refresh from a failed first load.
  std::atomic<bool> _isBannerAdLoaded{false};
  bool _initializeBannerView = false;
  bool _initializeInterstitialAd = false;
  bool _doNotSellSubscribed = false;

  // A full-screen show from the poll until its outcome is known (for rewarded ads: until the
  // close wait is over), so a second poll neither destroys the ad on screen nor its callback.
  bool _interstitialShowing = false;
  bool _rewardedShowing = false;
  std::vector<engine::Subscription> _bannerHandlers, _interstitialHandlers, _rewardedHandlers;
  engine::Subscription _doNotSellSubscription;
  Event initialized_, bannerAdInitialized_, bannerViewLoaded_, bannerViewLoadFailed_, bannerViewShown_,
      bannerViewClicked_, bannerAdDestroyed_, rewardedAdLoaded_;
  AdPaidEvent bannerViewAdPaid_, interstitialAdPaid_, rewardedAdPaid_;
  std::shared_ptr<Life> _life = std::make_shared<Life>();
};

}  // namespace Velmo::AdService::Adapters::AdMob
