#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Runtime/AdService/Core/AbstractAdMediation.h"
#include "Runtime/AdService/Core/VelmoAdType.h"
#include "platform/adnetwork/AdPosition.h"
#include "platform/adnetwork/AdValue.h"
#include "platform/adnetwork/BannerView.h"
#include "platform/adnetwork/InterstitialAd.h"
#include "platform/adnetwork/ResponseInfo.h"
#include "platform/engine/SubscriberList.h"

namespace Velmo::AdService::Adapters::AdMob {

// The second source of ads behind both strategies: the ad-network SDK (AdMob) directly, with one
// banner, one interstitial unit and a rewarded waterfall over the settings' list of units. It
// loads, keeps ads ready, retries failed loads on a capped doubling schedule, shows on request
// and reports through the show callback, its events, QA records and ad analytics. It decides
// nothing about when ads may be shown.
//
// Main thread. Every notice of the SDK takes its values where it arrives and hands its work to
// the main thread; work handed over or waited for holds the adapter weakly and ends with it, as
// do its subscriptions. A variant that must tell more about full-screen closes overrides the
// After... hooks, which run once the adapter has answered and reset the slot.
class AdMobBackfillAdAdapter : public std::enable_shared_from_this<AdMobBackfillAdAdapter> {
 public:
  using InitState = Core::AbstractAdMediation::InitState;
  using LoadState = Core::AbstractAdMediation::LoadState;
  using RewardedAdResult = Core::AbstractAdMediation::RewardedAdResult;
  using Event = engine::SubscriberList<>;
  using PaidEvent = Core::AbstractAdMediation::AdPaidEvent;
  class RewardedAdElement;

  AdMobBackfillAdAdapter();
  virtual ~AdMobBackfillAdAdapter();
  AdMobBackfillAdAdapter(const AdMobBackfillAdAdapter&) = delete;
  AdMobBackfillAdAdapter& operator=(const AdMobBackfillAdAdapter&) = delete;

  // Initializes the SDK, then runs the start-up: the banner at once, the interstitial 8 s and the
  // rewarded units 18 s later, then Initialized.
  void Init(adnetwork::AdPosition position, bool initializeBannerView, bool initializeInterstitialAd);
  // The same start-up on an SDK someone else initialized; never a banner.
  void InitWithoutMobileAdsInitialization(adnetwork::AdPosition position, bool initializeBannerView,
                                          bool initializeInterstitialAd);
  InitState InitializationState() const { return _initializationState; }

  bool IsBannerViewVisible = false;
  // True when a loaded banner was put on screen.
  bool TryShowBannerView();
  void HideBannerView();
  void DestroyBannerView();

  bool IsInterstitialReady() const;
  // A full-screen ad of this adapter is up: from its show until it closed or failed, also after
  // a rewarded show was answered at its reward.
  bool IsShowingFullScreenAd() const { return bool(_interstitialAdCallback) || IsRewardedShowPending(); }
  // onComplete once: true after a shown interstitial closed, false when none was shown. A
  // request while a show is pending is answered false at once.
  void ShowInterstitial(std::function<void(bool)> onComplete);
  bool IsRewardedReady() const;
  // The first unit that can show shows; callback once with the outcome. A request while a show
  // is pending is answered NotLoaded at once.
  void ShowRewardedAd(std::function<void(RewardedAdResult)> callback);

  static std::string BannerAdUnitId();
  static std::string InterstitialAdUnitId();
  // The cleaned list (no blanks, no repeats), built once; none when the settings give nothing
  // usable.
  std::optional<std::vector<std::string>> RewardedAdUnitIds();

  Event& Initialized() { return initialized_; }
  Event& BannerAdInitialized() { return bannerAdInitialized_; }
  Event& BannerViewLoaded() { return bannerViewLoaded_; }
  Event& BannerViewLoadFailed() { return bannerViewLoadFailed_; }
  Event& BannerViewShown() { return bannerViewShown_; }
  Event& BannerViewClicked() { return bannerViewClicked_; }
  Event& BannerAdDestroyed() { return bannerAdDestroyed_; }
  PaidEvent& BannerViewAdPaid() { return bannerViewAdPaid_; }
  PaidEvent& InterstitialAdPaid() { return interstitialAdPaid_; }
  Event& RewardedAdLoaded() { return rewardedAdLoaded_; }
  PaidEvent& RewardedAdPaid() { return rewardedAdPaid_; }

 protected:
  // Raises the event with the adapter's report of a failing subscriber.
  static void Raise(const Event& event);
  virtual void AfterInterstitialClosed() {}
  virtual void AfterInterstitialFailedToShow() {}
  virtual void AfterRewardedClosed() {}
  virtual void AfterRewardedFailedToShow() {}

 private:
  friend class RewardedAdElement;

  bool BeginInit(adnetwork::AdPosition position, bool initializeBannerView, bool initializeInterstitialAd);
  void SubscribeDoNotSell();
  void OnDoNotSellChanged();
  void InitCompleteCallback();
  void StartRewardedElements();
  // Runs the action on the main thread later, while the adapter lives.
  void Post(std::function<void(AdMobBackfillAdAdapter&)> action);

  void RequestBanner(adnetwork::AdPosition position);
  void RegisterEventHandlersForBanner(const std::shared_ptr<adnetwork::BannerView>& view);
  void OnBannerLoaded(const std::shared_ptr<adnetwork::BannerView>& view);
  void OnBannerLoadFailed(const std::shared_ptr<adnetwork::BannerView>& view, std::optional<std::string> code,
                          std::optional<std::string> message, std::string errorText);
  // The banner asked for again after the next retry delay, while the view is still the current one.
  void ScheduleBannerRetry(const std::shared_ptr<adnetwork::BannerView>& view);
  // The notice came from the banner view the adapter holds now.
  bool IsCurrentBanner(const std::shared_ptr<adnetwork::BannerView>& view) const;

  void RequestInterstitialAd();
  void StartInterstitialLoad();
  void DestroyInterstitialAd();
  void OnInterstitialLoaded(std::shared_ptr<adnetwork::InterstitialAd> ad, std::optional<std::string> code,
                            std::optional<std::string> message);
  void ScheduleInterstitialRetry();
  void OnInterstitialClosed();
  void OnInterstitialFailedToShow(std::optional<std::string> code, std::optional<std::string> message,
                                  std::string errorText);
  bool IsRewardedShowPending() const;

  void ReportPaid(const PaidEvent& event, Core::VelmoAdType adType, const char* adTypeText, const char* logName,
                  const std::string& adUnitId, const adnetwork::AdValue& value,
                  const std::optional<adnetwork::ResponseInfo>& responseInfo);

  std::vector<std::string> _tempAdMobRewardedAdUnitIds;
  bool _isAdMobRewardedAdUnitListCreated = false;
  InitState _bannerInitializationState = InitState::NotInitialized;
  LoadState _interstitialLoadState = LoadState::NotLoaded;
  std::function<void(bool)> _interstitialAdCallback;
  int _retryAttemptBannerView = 0;
  // A banner load threw and its retry has not run yet (main thread).
  bool _bannerRetryPending = false;
  int _retryAttemptInterstitialAd = 0;
  std::shared_ptr<adnetwork::BannerView> _bannerView;
  std::shared_ptr<adnetwork::InterstitialAd> _interstitialAd;
  InitState _initializationState = InitState::NotInitialized;
  adnetwork::AdPosition _bannerViewPosition = adnetwork::AdPosition::Bottom;
  bool _isBannerAdLoaded = false;
  std::optional<std::vector<std::shared_ptr<RewardedAdElement>>> _rewardedAdElements;
  bool _initializeBannerView = false;
  bool _doNotSellSubscribed = false;
  bool _initializeInterstitialAd = false;
  bool _shouldLoadBackFillBannerView = true;

  engine::Subscription doNotSell_;
  std::vector<engine::Subscription> bannerHandlers_, interstitialHandlers_;
  Event initialized_, bannerAdInitialized_, bannerViewLoaded_, bannerViewLoadFailed_, bannerViewShown_,
      bannerViewClicked_, bannerAdDestroyed_, rewardedAdLoaded_;
  PaidEvent bannerViewAdPaid_, interstitialAdPaid_, rewardedAdPaid_;
};

}  // namespace Velmo::AdService::Adapters::AdMob
