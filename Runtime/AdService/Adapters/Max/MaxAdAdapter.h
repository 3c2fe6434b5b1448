#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "Runtime/AdService/Adapters/Max/MaxAdAdapterOptions.h"
#include "Runtime/AdService/Core/AbstractAdMediation.h"
#include "Runtime/Privacy/VelmoConsentState.h"
#include "platform/admediation/AdInfo.h"
#include "platform/admediation/BannerPosition.h"
#include "platform/admediation/ErrorInfo.h"
#include "platform/engine/SubscriberList.h"

namespace Velmo::AdService::Adapters::Max {

// The adapter of the ad-mediation SDK (MAX): starts it with the device's consent, runs one state
// machine per ad type (banner, interstitial, rewarded), loads, retries failed loads on a capped
// doubling schedule, shows, and reports each outcome through the show callback, its events and
// QA records. It decides nothing about when ads may be shown and falls back to nothing.
//
// Main thread. The SDK's initialized and revenue notices may come from another thread and are
// handed to the main thread first; its ad notices come on the main thread and are handled at
// once. Work handed over or waited for holds the adapter weakly, so it ends with the adapter.
// Subclasses (the interstitial waterfall) replace the start-up and the interstitial part through
// the virtual operations.
class MaxAdAdapter : public std::enable_shared_from_this<MaxAdAdapter> {
 public:
  using InitState = Core::AbstractAdMediation::InitState;
  using LoadState = Core::AbstractAdMediation::LoadState;
  using RewardedAdResult = Core::AbstractAdMediation::RewardedAdResult;
  using Event = engine::SubscriberList<>;
  using RevenueEvent = engine::SubscriberList<const std::string&, const admediation::AdInfo&>;

  static constexpr char BidFloorExtraParameterKey[] = "gU1Tk";
  static constexpr char DisableAutoRetriesExtraParameterKey[] = "disable_auto_retries";

  MaxAdAdapter();
  explicit MaxAdAdapter(std::optional<MaxAdAdapterOptions> options);
  virtual ~MaxAdAdapter();
  MaxAdAdapter(const MaxAdAdapter&) = delete;
  MaxAdAdapter& operator=(const MaxAdAdapter&) = delete;

  bool IsBannerAdVisible = false;
  bool IsBannerLoadedButNotShown = false;
  bool IsBannerLoading = false;
  InitState InitializationState() const { return _initializationState; }
  LoadState InterstitialLoadState() const { return _interstitialLoadState; }
  LoadState RewardedLoadState() const { return _rewardedLoadState; }
  const MaxAdAdapterOptions& Options() const { return _options; }
  // A full-screen ad of this adapter is up: from its show until it closed or failed, also after
  // a rewarded show was answered at its reward.
  bool IsShowingFullScreenAd() const { return bool(_interstitialShown) || _rewardedShowing; }

  // The settings' ids, trimmed; empty when unset or before settings exist.
  static std::string BannerAdUnitId();
  static std::string InterstitialAdUnitId();
  static std::string RewardedAdUnitId();
  std::string BannerAdUnitIdForAmazon() const { return BannerAdUnitId(); }
  std::string RewardedAdUnitIdForAmazon() const { return RewardedAdUnitId(); }

  virtual bool IsAmazonSupported() const { return true; }
  virtual std::string InterstitialAdUnitIdForAmazon() const { return InterstitialAdUnitId(); }
  // Starts the SDK; completion is the Initialized event. A start that throws is recorded for QA
  // and leaves the adapter NotInitialized.
  virtual void Init(admediation::BannerPosition bannerPosition, bool initializeBannerView, bool initializeInterstitialAd,
                    std::optional<admediation::Color> bannerBackgroundColor,
                    std::function<void(bool)> audioMuteStateSetter, bool cmpDoNotSell);
  // The ad type of the QA revenue record; none lets QA take it from the ad's format.
  virtual std::optional<std::string> RevenueLogAdType(const std::string& adUnitId) const;
  virtual void SetInterstitialBidFloor(double bidFloor);
  virtual void LoadInterstitial();
  virtual bool IsInterstitialReady() const;
  // onComplete once: true when a shown interstitial was closed, false when none could be shown
  // or it failed to display. A request while another show is pending is answered false at once.
  virtual void ShowInterstitial(std::function<void(bool)> onComplete);
  virtual void SetRewardedBidFloor(double bidFloor);
  virtual void LoadRewardedAd();
  virtual bool IsRewardedReady() const;
  // rewardedAdCallback once with the outcome; a request while another show is pending is
  // answered NotLoaded at once.
  virtual void ShowRewardedAd(std::function<void(RewardedAdResult)> rewardedAdCallback);

  void ShowMediationDebugger();
  // True when the banner was shown.
  bool TryShowBanner();
  void HideBanner();
  void DestroyBanner();
  void LoadBanner();
  void SetBannerLoadedButNotShown(bool value) { IsBannerLoadedButNotShown = value; }

  // "" for zero or a negative floor, else the number in its shortest general form.
  static std::string ToBidFloorParameter(double bidFloor);

  // The current consent snapshot to the SDK; the first time in the process also follows later
  // publications and do-not-sell changes (handlers that hold no adapter).
  static void ApplyUserConsentFlag();
  static void ApplyUserConsentFlag(const VelmoConsentState::SnapshotPtr& snapshot);
  static void ApplyDoNotSell(bool doNotSell);

  Event& Initialized() { return initialized_; }
  Event& BannerAdInitialized() { return bannerAdInitialized_; }
  Event& BannerAdLoaded() { return bannerAdLoaded_; }
  Event& BannerAdLoadFailed() { return bannerAdLoadFailed_; }
  Event& BannerAdShown() { return bannerAdShown_; }
  Event& BannerAdDestroyed() { return bannerAdDestroyed_; }
  Event& BannerAdClicked() { return bannerAdClicked_; }
  Event& InterstitialAdLoaded() { return interstitialAdLoaded_; }
  Event& InterstitialAdLoadFailed() { return interstitialAdLoadFailed_; }
  Event& InterstitialAdFailedToDisplay() { return interstitialAdFailedToDisplay_; }
  Event& InterstitialAdDismissed() { return interstitialAdDismissed_; }
  Event& RewardedAdLoaded() { return rewardedAdLoaded_; }
  Event& RewardedAdLoadFailed() { return rewardedAdLoadFailed_; }
  Event& RewardedAdFailedToDisplay() { return rewardedAdFailedToDisplay_; }
  Event& RewardedAdDismissed() { return rewardedAdDismissed_; }
  RevenueEvent& AdRevenuePaid() { return adRevenuePaid_; }

  // Forgets the process-wide consent subscriptions, as a new process would.
  static void ResetForTesting();

 protected:
  virtual void OnInterstitialLoadedEvent(const std::string& adUnitId, const admediation::AdInfo& adInfo);
  virtual void OnInterstitialLoadFailedEvent(const std::string& adUnitId, const admediation::ErrorInfo& errorInfo);
  virtual void OnInterstitialDisplayed(const std::string& adUnitId, const admediation::AdInfo& adInfo);
  virtual void OnInterstitialDisplayFailed(const std::string& adUnitId, const admediation::ErrorInfo& errorInfo,
                                           const admediation::AdInfo& adInfo);
  virtual void OnInterstitialHidden();
  virtual void OnRewardedAdLoadedEvent(const std::string& adUnitId, const admediation::AdInfo& adInfo);
  virtual void OnRewardedAdFailedToLoadEvent(const std::string& adUnitId, const admediation::ErrorInfo& errorInfo);
  // The main-thread half of the SDK's initialized notice: the parts start on their delays.
  virtual void OnSdkInitialized();

  // The guard and the stored arguments of Init; false when the adapter must not start.
  bool BeginInit(admediation::BannerPosition bannerPosition, bool initializeBannerView, bool initializeInterstitialAd,
                 std::optional<admediation::Color> bannerBackgroundColor,
                 std::function<void(bool)> audioMuteStateSetter);
  // The global extra parameters given, consent, offer id, creative debugger and the SDK's start,
  // inside one guard; the SDK's initialized notice reaches OnSdkInitialized on the main thread.
  void StartSdk(bool cmpDoNotSell, std::vector<std::string> adUnitIds,
                const std::vector<std::pair<std::string, std::string>>& globalExtraParameters = {});
  void InitializeBannerAds(admediation::BannerPosition position, std::optional<admediation::Color> color);
  void InitializeInterstitialAds();
  // The SDK's interstitial notices to the handlers above, and revenue to OnRevenuePaid.
  void SubscribeInterstitialHandlers();
  void InitializeRewardedAds();
  // A retry after the type's next failure, 2^min(failures, cap) s later; the action runs on the
  // main thread while the adapter lives.
  void ScheduleRetry(int& retryAttempt, std::function<void(MaxAdAdapter&)> action, int cap = 5);
  // Runs the action on the main thread later, while the adapter lives.
  void Post(std::function<void(MaxAdAdapter&)> action);
  // The revenue handler of every ad type: QA record and AdRevenuePaid, on the main thread.
  void OnRevenuePaid(const std::string& adUnitId, const admediation::AdInfo& adInfo);
  // The device's block list switches this ad type of the SDK's network off.
  static bool Blocked(const char* adType);
  // "MaxAdAdapter --> {operation}() --> {idName} is : {id}!"
  static void LogMissingId(const char* operation, const char* idName, const std::string& id);
  void SetAudioMuted(bool muted) const;

  void RaiseInterstitialAdLoaded() const;
  void RaiseInterstitialAdLoadFailed() const;
  void RaiseInterstitialAdFailedToDisplay() const;
  void RaiseInterstitialAdDismissed() const;
  void RaiseRewardedAdLoadFailed() const;
  void RaiseRewardedAdFailedToDisplay() const;
  void RaiseRewardedAdDismissed() const;
  void OnInitialized() const;
  static void Raise(const Event& event);
  // After a failed or throwing load: the retry when the options ask for one, else NotLoaded and
  // the load-failed event.
  void AfterInterstitialLoadFailed();
  void AfterRewardedLoadFailed();
  // The SDK's banner load; a throw counts as a failed load.
  void AskBannerLoad(const std::string& id);

  InitState _initializationState = InitState::NotInitialized;
  InitState _bannerInitializationState = InitState::NotInitialized;
  InitState _interstitialInitializationState = InitState::NotInitialized;
  InitState _rewardedInitializationState = InitState::NotInitialized;
  LoadState _interstitialLoadState = LoadState::NotLoaded;
  LoadState _rewardedLoadState = LoadState::NotLoaded;
  std::function<void(bool)> _interstitialShown;
  std::function<void(RewardedAdResult)> _rewardedAdCallback;
  std::function<void(bool)> _audioMuteStateSetter;
  bool _isBannerAdLoaded = false;
  int _retryAttemptBanner = 0;
  int _retryAttemptInterstitial = 0;
  int _retryAttemptRewarded = 0;
  bool _isRewarded = false;
  bool _rewardedShowing = false;
  admediation::BannerPosition _bannerPosition = admediation::BannerPosition::BottomCenter;
  std::optional<admediation::Color> _bannerBackgroundColor;
  MaxAdAdapterOptions _options;
  bool _initializeBannerView = false;
  bool _initializeInterstitialAd = false;

 private:
  void OnRewardedDisplayed(const std::string& adUnitId, const admediation::AdInfo& adInfo);
  void OnRewardedDisplayFailed(const std::string& adUnitId, const admediation::ErrorInfo& errorInfo,
                               const admediation::AdInfo& adInfo);
  void OnRewardedHidden();
  void OnRewardReceived();
  // Hands the pending rewarded callback the result and clears it first.
  void AnswerRewarded(RewardedAdResult result);

  static inline bool _consentFlagSubscribed = false;
  static inline engine::Subscription s_consentSubscription, s_doNotSellSubscription;

  engine::Subscription sdkInitialized_;
  std::vector<engine::Subscription> bannerHandlers_, interstitialHandlers_, rewardedHandlers_;
  Event initialized_, bannerAdInitialized_, bannerAdLoaded_, bannerAdLoadFailed_, bannerAdShown_, bannerAdDestroyed_,
      bannerAdClicked_, interstitialAdLoaded_, interstitialAdLoadFailed_, interstitialAdFailedToDisplay_,
      interstitialAdDismissed_, rewardedAdLoaded_, rewardedAdLoadFailed_, rewardedAdFailedToDisplay_,
      rewardedAdDismissed_;
  RevenueEvent adRevenuePaid_;
};

}  // namespace Velmo::AdService::Adapters::Max
