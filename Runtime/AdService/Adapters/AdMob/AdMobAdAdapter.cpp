/*
 * Starts the ad SDK and takes banner, interstitial and rewarded ads from request to outcome. Init
 * leads to OnSdkReady, which requests the banner and starts the delayed preloads. A failed banner
 * load comes back to RequestBanner through ScheduleBannerRetry. The two poll methods take a
 * preloaded ad, store the caller's callback and show the ad; the step that learns the outcome
 * takes the callback out and calls it. SDK callbacks arrive on any thread, so their work is queued
 * with a weak life token. A do-not-sell change rebuilds the banner and the preload buffers.
 */
#include "Runtime/AdService/Adapters/AdMob/AdMobAdAdapter.h"

#include <algorithm>
#include <exception>

#include "Runtime/AdService/Adapters/AdLoadRetry.h"
#include "Runtime/AdService/Adapters/AdMob/AdMobAdRequests.h"
#include "Runtime/AdService/Adapters/AdStateText.h"
#include "Runtime/AdService/Analytics/AdAnalyticsCollector.h"
#include "Runtime/AdService/Core/AdBlockHelper.h"
#include "Runtime/AdService/Core/VelmoAdSettings.h"
#include "Runtime/Privacy/VelmoGdprManager.h"
#include "Runtime/Test/LogConstants.h"
#include "Runtime/Test/VelmoLoggingCollector.h"
#include "Runtime/Utilities/ThreadDispatcher.h"
#include "Runtime/Utilities/VelmoLogger.h"
#include "platform/adnetwork/InterstitialAdPreloader.h"
#include "platform/adnetwork/MobileAds.h"
#include "platform/adnetwork/RewardedAdPreloader.h"
#include "platform/engine/EngineLog.h"

namespace Velmo::AdService::Adapters::AdMob {

namespace {
using Collector = Velmo::Test::VelmoLoggingCollector;
using AdTypeText = Velmo::Test::LogConstants::AdType;
using Core::VelmoAdType;

constexpr const char* kMediation = Velmo::Test::LogConstants::Mediation::AdMob;
// The same word as kNetwork below, but this one goes into analytics reports and that one into the
// block list lookup, so a change to one need not apply to the other.
constexpr const char* kAnalyticsMediation = "admob";
constexpr const char* kNetwork = "admob";
constexpr const char* kPrefix = "AdManager::AdMobMediationManager: ";

void Info(const std::string& text) { engine::EngineLog::Info(kPrefix + text); }

// Built on first use and kept until the process ends, so every RaiseEach call here can share one
// report by reference.
const engine::SubscriberList<>::FailureReport& Failure() {
  static const engine::SubscriberList<>::FailureReport report =
      engine::LogSubscriberFailure("AdMobAdAdapter event handler failed: ");
  return report;
}

const char* TypeText(VelmoAdType type) {
  switch (type) {
    case VelmoAdType::Banner: return AdTypeText::Banner;
    case VelmoAdType::Interstitial: return AdTypeText::Interstitial;
    case VelmoAdType::Rewarded: return AdTypeText::Rewarded;
  }
  // Reached only by a value that matches no case. Having no default label lets a compiler warn
  // when a new enumerator is not handled above.
  return AdTypeText::Banner;
}

// The SDK error's parts as the reports take them: code, message and the SDK's text form.
struct ErrorCopy {
  std::string code, message, text;
  // Owning strings let a queued step run without the SDK's error object. A missing message becomes
  // an empty string.
  explicit ErrorCopy(const adnetwork::AdError& error)
      : code(std::to_string(error.code)), message(error.message.value_or("")), text(error.ToString()) {}
};

// std::to_string prints six decimals, so 0.5 comes as "0.500000" and is cut to "0.5". 10 comes as
// "10.000000", is cut to "10." and then loses the point. The point stops the search, so zeros of
// the whole part are kept.
std::string FormatDouble(double value) {
  std::string text = std::to_string(value);
  text.erase(text.find_last_not_of('0') + 1);
  if (!text.empty() && text.back() == '.') text.pop_back();
  return text;
}
}  // namespace

AdMobAdAdapter::AdMobAdAdapter() = default;
AdMobAdAdapter::~AdMobAdAdapter() {
  // The handlers go before the view is destroyed, so that an event raised by Destroy finds no
  // handler of this adapter.
  _bannerHandlers.clear();
  if (_bannerView) _bannerView->Destroy();
}

void AdMobAdAdapter::OnMainThread(Weak life, std::function<void()> step) {
  Utilities::ThreadDispatcher::AddAction([life = std::move(life), step = std::move(step)] {
    // The token is tested when the step runs, not when it is queued, because the steps capture a
    // raw this. The lock is released again before step() runs, so it does not keep the adapter
    // alive: the adapter must be destroyed on the thread that runs these steps.
    if (life.lock()) step();
  });
}

// The words expected here are those of the block list: "all", "banner", "inter" and "rewarded".
// They are separate from the AdTypeText names used in the reports.
bool AdMobAdAdapter::IsBlocked(const char* adType) const {
  return Core::AdBlockHelper::IsAdTypeBlocked(kNetwork, adType, 0);
}

// Without settings the id is empty, which the request, poll and readiness paths take as not
// configured. The settings are read on each call, while a running preloader stays tied to the id
// in its kept configuration.
std::string AdMobAdAdapter::BannerUnitId() const {
  auto settings = Core::AbstractAdMediation::VelmoAdSettings();
  return settings ? settings->AdMobPreloadBannerAdUnitId() : std::string();
}
std::string AdMobAdAdapter::InterstitialUnitId() const {
  auto settings = Core::AbstractAdMediation::VelmoAdSettings();
  return settings ? settings->AdMobPreloadInterstitialAdUnitId() : std::string();
}
std::string AdMobAdAdapter::RewardedUnitId() const {
  auto settings = Core::AbstractAdMediation::VelmoAdSettings();
  return settings ? settings->AdMobPreloadRewardedAdUnitId() : std::string();
}

// ---- Start --------------------------------------------------------------------------------

void AdMobAdAdapter::Init(adnetwork::AdPosition bannerPosition, bool initializeBannerView,
                          bool initializeInterstitialAd) {
  // A call during or after a start does nothing. A blocked call leaves the state NotInitialized,
  // so Init can still succeed later if the block is gone.
  if (_initializationState != InitState::NotInitialized || IsBlocked("all")) return;
  // Kept before the SDK starts, because OnSdkReady and the delayed preloads read these choices
  // long after Init has returned.
  _initializeInterstitialAd = initializeInterstitialAd;
  _bannerViewPosition = bannerPosition;
  _initializeBannerView = initializeBannerView;
  _initializationState = InitState::Initializing;

  // The flag outlives a failed start, so a repeated Init keeps the first subscription. A change
  // that arrives before the SDK is ready is ignored by OnDoNotSellChanged.
  if (!_doNotSellSubscribed) {
    _doNotSellSubscribed = true;
    // Raised on the consent publisher's thread: the rebuild belongs to the main thread.
    _doNotSellSubscription = VelmoGdprManager::DoNotSellChanged().Add(
        [this, life = Weak(_life)](bool) {
          OnMainThread(life, [this] { OnDoNotSellChanged(); });
        },
        "AdMobAdAdapter.OnDoNotSellChanged");
  }

  adnetwork::MobileAds::SetiOSAppPauseOnBackground(true);
  // Set ahead of Initialize, so that the configuration is in place before OnSdkReady requests the
  // first ad.
  adnetwork::RequestConfiguration configuration;
  configuration.tagForChildDirectedTreatment = adnetwork::RequestConfiguration::TagForChildDirectedTreatment::Unspecified;
  adnetwork::MobileAds::SetRequestConfiguration(configuration);
  try {
    adnetwork::MobileAds::Initialize(
        [this, life = Weak(_life)](const adnetwork::InitializationStatus&) {
          OnMainThread(life, [this] { OnSdkReady(); });
        });
  } catch (const std::exception& e) {
    Collector::LogSdkInitFailure(Velmo::Test::LogConstants::SdkType::AdMob, e.what());
    Utilities::VelmoLogger::LogError(std::string("[VelmoSdkCheck] AdMobMediationManager.Init() failed: ") + e.what());
    // Opens the guard at the top of Init again. Left at Initializing, the adapter would refuse
    // each further start and each show.
    _initializationState = InitState::NotInitialized;
  }
}

void AdMobAdAdapter::OnSdkReady() {
  // Set before the event is raised, so that a subscriber may already call TryShowBannerView or a
  // poll. If a subscriber causes the banner request that way, the RequestBanner call below finds
  // the banner state changed and returns.
  _initializationState = InitState::Initialized;
  Collector::LogSdkInitSuccess(Velmo::Test::LogConstants::SdkType::AdMob);
  initialized_.RaiseEach(Failure());
  RequestBanner(_bannerViewPosition);
  engine::Spawn(StartPreloadingAfterDelays(_life, this), "AdMobAdAdapter.StartPreloading");
}

// The waits do not keep the loop busy: nothing waits for the preloads to start.
engine::Task<void> AdMobAdAdapter::StartPreloadingAfterDelays(Weak life, AdMobAdAdapter* self) {
  // The two waits add up: interstitial preloading starts 3 s after the SDK is ready and rewarded
  // preloading 2 s later, at 5 s.
  co_await engine::BackgroundDelay(engine::milliseconds(InterstitialPreloadDelayMs), engine::TimeBase::Real);
  // self is a raw pointer and the adapter may have gone during the wait, so the token is tested
  // after each wait and before self is used.
  if (!life.lock()) co_return;
  self->StartInterstitialPreloading();
  co_await engine::BackgroundDelay(engine::milliseconds(RewardedPreloadDelayMs), engine::TimeBase::Real);
  if (!life.lock()) co_return;
  self->StartRewardedPreloading();
}

// ---- Preloading ---------------------------------------------------------------------------

std::optional<adnetwork::PreloadConfiguration> AdMobAdAdapter::GetPreloadConfiguration(
    adnetwork::AdFormat format) const {
  // Each format other than INTERSTITIAL is handled as rewarded from here on.
  const bool interstitial = format == adnetwork::AdFormat::INTERSTITIAL;
  if (IsBlocked(interstitial ? "inter" : "rewarded")) return std::nullopt;
  const std::string unitId = interstitial ? InterstitialUnitId() : RewardedUnitId();
  const std::string head = std::string("AdMobAdAdapter --> GetPreloadConfiguration()  Ad format: ") +
                           adnetwork::ToString(format);
  if (unitId.empty()) {
    engine::EngineLog::Info(head + " --> AdMobAdUnitId is : " + unitId + "!");
    return std::nullopt;
  }
  // Init has a switch for interstitial ads only; rewarded preloading depends on the block list and
  // the unit id alone.
  const bool flag = interstitial ? _initializeInterstitialAd : true;
  if (!flag) {
    engine::EngineLog::Info(head + " --> initializeAdFlag is : False");
    return std::nullopt;
  }
  adnetwork::PreloadConfiguration configuration;
  configuration.AdUnitId = unitId;
  configuration.Format = format;
  // Created anew on each call, so a rebuild after a do-not-sell change does not reuse the earlier
  // request.
  configuration.Request = AdMobAdRequests::Create();
  configuration.BufferSize = interstitial ? InterstitialBufferSize : RewardedBufferSize;
  return configuration;
}

// One preloader's start: its configuration kept (absent when the format may not preload) and its
// callbacks handed to the main thread.
template <class Preloader>
void AdMobAdAdapter::StartPreloading(adnetwork::AdFormat format, std::optional<adnetwork::PreloadConfiguration>& kept) {
  // Assigned even when the result is empty. If a format was blocked or lost its unit id before a
  // rebuild, the old configuration is cleared, and the readiness test and the poll then refuse
  // without asking the preloader.
  kept = GetPreloadConfiguration(format);
  if (!kept) return;
  const bool rewarded = format == adnetwork::AdFormat::REWARDED;
  const char* adType = rewarded ? AdTypeText::Rewarded : AdTypeText::Interstitial;
  const std::string word = rewarded ? " - Rewarded " : " - Interstitial ";
  typename Preloader::Callbacks callbacks;
  // The id and the response are captured by value, since the step runs after this callback has
  // returned. Only rewarded ads raise a loaded event; an interstitial is just logged and reported.
  callbacks.onAdPreloaded = [this, life = Weak(_life), rewarded, adType, word](const std::string& id,
                                                                              const adnetwork::ResponseInfo& response) {
    OnMainThread(life, [this, rewarded, adType, word, id, response] {
      Info("Preload ad is available." + word + id);
      Collector::LogAdMobAdLoaded(kMediation, adType, id, &response);
      if (rewarded) rewardedAdLoaded_.RaiseEach(Failure());
    });
  };
  callbacks.onAdFailedToPreload = [life = Weak(_life), rewarded, adType](const std::string& id,
                                                                         const adnetwork::AdError& error) {
    OnMainThread(life, [rewarded, adType, id, copy = ErrorCopy(error)] {
      Collector::LogAdLoadFailure(kMediation, adType, id, copy.code, copy.message);
      if (rewarded) Info("Ad failed to preload. - Rewarded " + id);
    });
  };
  // Only logged: refilling the buffer is left to the SDK.
  callbacks.onAdsExhausted = [life = Weak(_life), word](const std::string& id) {
    OnMainThread(life, [word, id] { Info("Preload ad is exhausted." + word + id); });
  };
  // Later IsAdAvailable, DequeueAd and Destroy calls must name the same unit id to reach this
  // preloader. They therefore take it from the kept configuration and not from the settings, which
  // may have changed.
  Preloader::Preload(kept->AdUnitId, *kept, std::move(callbacks));
}

void AdMobAdAdapter::StartInterstitialPreloading() {
  StartPreloading<adnetwork::InterstitialAdPreloader>(adnetwork::AdFormat::INTERSTITIAL, _preloadConfigInterstitial);
}

void AdMobAdAdapter::StartRewardedPreloading() {
  StartPreloading<adnetwork::RewardedAdPreloader>(adnetwork::AdFormat::REWARDED, _preloadConfigRewarded);
}

bool AdMobAdAdapter::IsInterstitialReady() const {
  // The configuration is tested before it is read, as it is absent until preloading has started.
  // The settings must still hold an id too, because PollAndShowInterstitialAd refuses without one.
  return !InterstitialUnitId().empty() && !_interstitialShowing && _preloadConfigInterstitial &&
         adnetwork::InterstitialAdPreloader::IsAdAvailable(_preloadConfigInterstitial->AdUnitId);
}

bool AdMobAdAdapter::IsRewardedReady() const {
  return !RewardedUnitId().empty() && !_rewardedShowing && _preloadConfigRewarded &&
         adnetwork::RewardedAdPreloader::IsAdAvailable(_preloadConfigRewarded->AdUnitId);
}

// ---- Banner -------------------------------------------------------------------------------

void AdMobAdAdapter::RequestBanner(adnetwork::AdPosition position) {
  // All refusals come before any state is changed, so a refused request leaves nothing behind and
  // can be made again.
  if (IsBlocked("banner")) return;
  const std::string unitId = BannerUnitId();
  if (unitId.empty()) {
    Info("RequestBanner() --> AdmobBannerAdUnitId is : " + unitId + "!");
    return;
  }
  if (!_initializeBannerView) {
    Info("RequestBanner() --> AdmobInitializeBannerView is : False");
    return;
  }
  // A load that threw waits for its retry; a request in between would add a retry of its own.
  if (_bannerInitializationState != InitState::NotInitialized || _bannerRetryPending) return;
  _bannerInitializationState = InitState::Initializing;

  // A retry finds the view still there and loads into it again. The unit id and the position
  // argument therefore take effect only when a view is created.
  if (!_bannerView) {
    Info("Creating banner view.");
    _bannerView = std::make_shared<adnetwork::BannerView>(
        unitId, adnetwork::AdSize::GetCurrentOrientationAnchoredAdaptiveBannerAdSizeWithWidth(adnetwork::AdSize::FullWidth),
        position);
    // Attached before LoadAd, so that no result of the first load can be missed.
    AttachBannerHandlers(_bannerView);
    Info("Banner view created.");
    // A new view stays off screen until TryShowBannerView. After a do-not-sell rebuild the flag
    // may already be true, and the view is then left visible.
    if (!_isBannerViewVisible) _bannerView->Hide();
  }
  Info("Loading banner ad.");
  try {
    _bannerView->LoadAd(AdMobAdRequests::Create());
  } catch (const std::exception& e) {
    // A throwing load neither stops the full-screen parts nor leaves the banner Initializing: it
    // counts as a failed load and takes the banner's retry.
    engine::EngineLog::Error(std::string(kPrefix) + "RequestBanner() --> " + e.what());
    _bannerInitializationState = InitState::NotInitialized;
    _bannerRetryPending = true;
    // The count goes up before the delay is worked out, so the first failure waits 2 s and not 1
    // s. Throws and reported failures share the count: two throws followed by a reported failure
    // wait 2, 4 and 8 s.
    ScheduleBannerRetry(AdLoadRetry::DelaySeconds(++_retryAttemptBannerView, MaxBannerRetryExponent), _bannerView);
    return;
  }
  // Means only that LoadAd did not throw. Whether an ad has arrived is told by _isBannerAdLoaded,
  // which OnBannerLoaded sets.
  _bannerInitializationState = InitState::Initialized;
  bannerAdInitialized_.RaiseEach(Failure());
}

void AdMobAdAdapter::AttachBannerHandlers(const std::shared_ptr<adnetwork::BannerView>& view) {
  // The view holds these handlers, so a strong pointer captured in one of them would keep the view
  // alive. The weak one also tells the retry which view failed.
  std::weak_ptr<adnetwork::BannerView> weakView = view;
  _bannerHandlers.push_back(view->OnBannerAdLoaded.Add(
      [this, life = Weak(_life)] {
        OnMainThread(life, [this] { OnBannerLoaded(); });
      },
      "AdMobAdAdapter.OnBannerLoaded"));
  _bannerHandlers.push_back(view->OnBannerAdLoadFailed.Add(
      [this, life = Weak(_life), weakView](const adnetwork::AdError& error) {
        // Unlike the other banner handlers, this one uses members on the SDK's thread, before
        // anything is queued. That is why it tests the token itself and why the two members it
        // uses are atomic.
        if (!life.lock()) return;
        ErrorCopy copy(error);
        // After a first success a failure concerns a refresh: it is reported, but neither counted
        // nor retried here.
        if (_isBannerAdLoaded) {
          OnMainThread(life, [this, copy] { OnBannerRefreshFailed(copy.code, copy.message, copy.text); });
          return;
        }
        const float delay = AdLoadRetry::DelaySeconds(++_retryAttemptBannerView, MaxBannerRetryExponent);
        OnMainThread(life, [this, copy, delay, weakView] { OnBannerLoadFailed(copy.code, copy.message, delay, weakView); });
      },
      "AdMobAdAdapter.OnBannerLoadFailed"));
  _bannerHandlers.push_back(view->OnAdClicked.Add(
      [this, life = Weak(_life)] {
        OnMainThread(life, [this] { bannerViewClicked_.RaiseEach(Failure()); });
      },
      "AdMobAdAdapter.OnBannerClicked"));
  _bannerHandlers.push_back(view->OnAdPaid.Add(
      [this, life = Weak(_life)](const adnetwork::AdValue& value) {
        OnMainThread(life, [this, value] { OnAdPaid(VelmoAdType::Banner, value); });
      },
      "AdMobAdAdapter.OnBannerPaid"));
}

void AdMobAdAdapter::OnBannerLoaded() {
  std::optional<adnetwork::ResponseInfo> response;
  // The view may have been destroyed while this step was queued, so both uses of it are guarded
  // and the report accepts a null response.
  if (_bannerView) response = _bannerView->GetResponseInfo();
  Info("Banner view loaded an ad with response : " + (response ? response->ToString() : std::string()));
  // The next failure starts again at 2 s.
  _retryAttemptBannerView = 0;
  _isBannerAdLoaded = true;
  Collector::LogAdMobAdLoaded(kMediation, AdTypeText::Banner, BannerUnitId(), response ? &*response : nullptr);
  // Applied after every load, so that the view follows _isBannerViewVisible and new content does
  // not bring a hidden banner on screen.
  if (_bannerView) {
    if (_isBannerViewVisible)
      _bannerView->Show();
    else
      _bannerView->Hide();
  }
  bannerViewLoaded_.RaiseEach(Failure());
}

void AdMobAdAdapter::OnBannerRefreshFailed(const std::string& code, const std::string& message,
                                           const std::string& text) {
  // Subscribers get the same event as for a failed first load, but the loaded flag and the
  // visibility stay as they are and no retry is scheduled.
  Info("Banner refresh failed, keeping the loaded ad : " + text);
  Collector::LogAdLoadFailure(kMediation, AdTypeText::Banner, BannerUnitId(), code, message);
  bannerViewLoadFailed_.RaiseEach(Failure());
}

void AdMobAdAdapter::OnBannerLoadFailed(const std::string& code, const std::string& message, float delay,
                                        std::weak_ptr<adnetwork::BannerView> failedView) {
  Collector::LogAdLoadFailure(kMediation, AdTypeText::Banner, BannerUnitId(), code, message);
  // Raised before the retry is scheduled. A subscriber may destroy the banner here: the retry then
  // finds that its view is no longer the current one and gives up.
  bannerViewLoadFailed_.RaiseEach(Failure());
  ScheduleBannerRetry(delay, std::move(failedView));
}

void AdMobAdAdapter::ScheduleBannerRetry(float delay, std::weak_ptr<adnetwork::BannerView> failedView) {
  auto retry = [this, life = Weak(_life), failedView] {
    if (!life.lock()) return;
    _bannerRetryPending = false;
    auto view = failedView.lock();
    // A view destroyed or replaced since the failure is not requested again.
    if (!view || view != _bannerView || view->IsDestroyed()) return;
    // RequestBanner returns early unless the state is NotInitialized and no retry is pending. The
    // flag was cleared above, and the state still stands at Initialized after a load that failed
    // through the callback.
    _bannerInitializationState = InitState::NotInitialized;
    RequestBanner(_bannerViewPosition);
  };
  AdLoadRetry::Schedule(delay, std::move(retry));
}

bool AdMobAdAdapter::TryShowBannerView() {
  if (_initializationState != InitState::Initialized) {
    Info(std::string("TryShowBannerView() --> ") + InitStateName(_initializationState) + "!");
    return false;
  }
  const std::string unitId = BannerUnitId();
  if (unitId.empty()) {
    Info("TryShowBannerView() --> AdMobBannerAdUnitId is : " + unitId + "!");
    return false;
  }
  if (_bannerInitializationState != InitState::NotInitialized && _bannerView) {
    // The wish to show is not remembered: the visible flag stays false, the ad arrives hidden, and
    // the caller has to ask again after BannerViewLoaded.
    if (!_isBannerAdLoaded) {
      Info("TryShowBannerView() --> Not loaded!");
      return false;
    }
    _isBannerViewVisible = true;
    _bannerView->Show();
    bannerViewShown_.RaiseEach(Failure());
    Info("TryShowBannerView() --> Show banner...");
    return true;
  }
  // Reached when no request has been made or the last one threw. In the second case RequestBanner
  // does nothing while the retry is pending.
  RequestBanner(_bannerViewPosition);
  return false;
}

void AdMobAdAdapter::HideBannerView() {
  // Hiding keeps the view and its ad, so a later TryShowBannerView can show it without a new load.
  if (!_bannerView || !_isBannerViewVisible) return;
  _bannerView->Hide();
  _isBannerViewVisible = false;
  Info("--> HideBannerView...");
}

void AdMobAdAdapter::DestroyBannerView() {
  // Reset even when there is no view. A retry still waiting for the old view will find it gone, so
  // a new request need not wait for it. The failure count is kept: only a successful load sets it
  // back.
  _isBannerViewVisible = false;
  _isBannerAdLoaded = false;
  _bannerRetryPending = false;
  if (!_bannerView) return;
  _bannerHandlers.clear();
  _bannerView->Destroy();
  _bannerInitializationState = InitState::NotInitialized;
  _bannerView.reset();
  // Raised once the view and its state are reset, so a subscriber sees no banner.
  bannerAdDestroyed_.RaiseEach(Failure());
  Info("--> DestroyBannerView...");
}

// ---- Full-screen ads ----------------------------------------------------------------------

template <class Ad>
void AdMobAdAdapter::AttachFullScreenHandlers(const std::shared_ptr<Ad>& ad, VelmoAdType adType) {
  auto& handlers = adType == VelmoAdType::Interstitial ? _interstitialHandlers : _rewardedHandlers;
  const bool interstitial = adType == VelmoAdType::Interstitial;
  // Drops the handlers of the previous ad of this kind; the other kind has a list of its own.
  handlers.clear();
  handlers.push_back(ad->OnAdFullScreenContentOpened.Add([this, life = Weak(_life), interstitial] {
    OnMainThread(life, [this, interstitial] {
      // The ad is looked up when the step runs, not when the event came. Both branches are cast to
      // the base type because the conditional needs one common type, and the const reference keeps
      // the resulting temporary alive to the end of the step.
      const auto& current = interstitial ? std::static_pointer_cast<adnetwork::FullScreenAd>(currentInterstitialAd)
                                         : std::static_pointer_cast<adnetwork::FullScreenAd>(currentRewardedAd);
      std::optional<adnetwork::ResponseInfo> response;
      if (current) response = current->GetResponseInfo();
      Collector::LogAdMobAdShown(kMediation, interstitial ? AdTypeText::Interstitial : AdTypeText::Rewarded,
                                 interstitial ? InterstitialUnitId() : RewardedUnitId(),
                                 response ? &*response : nullptr);
    });
  }));
  handlers.push_back(ad->OnAdFullScreenContentClosed.Add([this, life = Weak(_life), interstitial] {
    OnMainThread(life, [this, interstitial] { interstitial ? OnInterstitialClosed() : OnRewardedClosed(); });
  }));
  handlers.push_back(
      ad->OnAdFullScreenContentFailed.Add([this, life = Weak(_life), interstitial](const adnetwork::AdError& error) {
        OnMainThread(life, [this, interstitial, copy = ErrorCopy(error)] {
          interstitial ? OnInterstitialFailed(copy.code, copy.message, copy.text)
                       : OnRewardedFailed(copy.code, copy.message, copy.text);
        });
      }));
  handlers.push_back(ad->OnAdPaid.Add([this, life = Weak(_life), adType](const adnetwork::AdValue& value) {
    OnMainThread(life, [this, adType, value] { OnAdPaid(adType, value); });
  }));
}

void AdMobAdAdapter::PollAndShowInterstitialAd(std::function<void(bool)> onComplete) {
  // Answers a refusal before the method returns; an empty callback is allowed. It refers to the
  // parameter, so it must not be used once onComplete has been moved into the member.
  auto answer = [&onComplete](bool shown) {
    if (onComplete) onComplete(shown);
  };
  if (IsBlocked("inter")) return answer(false);
  if (_initializationState != InitState::Initialized) {
    Info(std::string("PollAndShowInterstitialAd() --> ") + InitStateName(_initializationState) + "!");
    return answer(false);
  }
  const std::string unitId = InterstitialUnitId();
  if (unitId.empty()) {
    Info("PollAndShowInterstitialAd() --> AdMobInterstitialAdUnitId is : " + unitId + "!");
    return answer(false);
  }
  // One show at a time: the ad on screen and its pending callback stay as they are.
  if (_interstitialShowing) return answer(false);
  if (!_preloadConfigInterstitial ||
      !adnetwork::InterstitialAdPreloader::IsAdAvailable(_preloadConfigInterstitial->AdUnitId)) {
    engine::EngineLog::Warning(std::string(kPrefix) + "preloaded interstitial ad is unavailable.");
    return answer(false);
  }
  // The last ad is kept after its close, so that a late paid event can still read its response
  // info. It is released only here, when the next one is about to be shown.
  if (currentInterstitialAd) {
    _interstitialHandlers.clear();
    currentInterstitialAd->Destroy();
    currentInterstitialAd.reset();
  }
  currentInterstitialAd = adnetwork::InterstitialAdPreloader::DequeueAd(_preloadConfigInterstitial->AdUnitId);
  // The ad can be missing in spite of the test above. No callback or flag has been stored yet, so
  // the next poll starts afresh.
  if (!currentInterstitialAd) return answer(false);
  // The callback, the flag and the handlers are all in place before Show, because the outcome
  // steps depend on them.
  _interstitialAdCallback = std::move(onComplete);
  _interstitialShowing = true;
  AttachFullScreenHandlers(currentInterstitialAd, VelmoAdType::Interstitial);
  currentInterstitialAd->Show();
}

void AdMobAdAdapter::OnInterstitialClosed() {
  Info("Interstitial ad full screen content closed.");
  // The flag is cleared and the callback taken out before it is called, so the callback may poll
  // for the next ad at once. A second outcome for the same show finds an empty callback and calls
  // nothing.
  _interstitialShowing = false;
  if (auto callback = std::exchange(_interstitialAdCallback, {})) callback(true);
}

void AdMobAdAdapter::OnInterstitialFailed(const std::string& code, const std::string& message,
                                          const std::string& text) {
  Collector::LogAdShowFailure(kMediation, AdTypeText::Interstitial, InterstitialUnitId(), code, message);
  engine::EngineLog::Error(std::string(kPrefix) + "Interstitial ad failed to open full screen content with error : " +
                           text);
  // Ends the show in the same order as a close, but answers false.
  _interstitialShowing = false;
  if (auto callback = std::exchange(_interstitialAdCallback, {})) callback(false);
}

void AdMobAdAdapter::PollAndShowRewardedAd(std::function<void(RewardedAdResult)> callback) {
  auto answer = [&callback](RewardedAdResult result) {
    if (callback) callback(result);
  };
  if (IsBlocked("rewarded")) return answer(RewardedAdResult::NotLoaded);
  if (_initializationState != InitState::Initialized) {
    Info(std::string("PollAndShowRewardedAd() --> ") + InitStateName(_initializationState) + "!");
    return answer(RewardedAdResult::NotLoaded);
  }
  const std::string unitId = RewardedUnitId();
  if (unitId.empty()) {
    Info("PollAndShowRewardedAd() --> AdMobRewardedAdUnitId is : " + unitId + "!");
    return answer(RewardedAdResult::NotLoaded);
  }
  if (_rewardedShowing) return answer(RewardedAdResult::NotLoaded);
  if (!_preloadConfigRewarded || !adnetwork::RewardedAdPreloader::IsAdAvailable(_preloadConfigRewarded->AdUnitId)) {
    engine::EngineLog::Warning(std::string(kPrefix) + "preloaded rewarded ad is unavailable.");
    return answer(RewardedAdResult::NotLoaded);
  }
  // Reset only after the refusals above, so that a poll refused during a show cannot wipe out a
  // reward that show has already earned.
  _isRewardedAdRewardEarned = false;
  if (currentRewardedAd) {
    _rewardedHandlers.clear();
    currentRewardedAd->Destroy();
    currentRewardedAd.reset();
  }
  currentRewardedAd = adnetwork::RewardedAdPreloader::DequeueAd(_preloadConfigRewarded->AdUnitId);
  if (!currentRewardedAd) return answer(RewardedAdResult::NotLoaded);
  _rewardedAdCallback = std::move(callback);
  _rewardedShowing = true;
  AttachFullScreenHandlers(currentRewardedAd, VelmoAdType::Rewarded);
  // The reward comes through Show's own callback and not through the handler list. Amount and type
  // are copied for the queued step.
  currentRewardedAd->Show([this, life = Weak(_life)](const adnetwork::Reward& reward) {
    OnMainThread(life, [this, amount = reward.Amount, type = reward.Type] { OnRewardGranted(amount, type); });
  });
}

void AdMobAdAdapter::OnRewardGranted(double amount, const std::string& type) {
  Info("Rewarded ad granted a reward: " + FormatDouble(amount) + " " + type);
  // The flag tells the end of the close wait that the caller has been answered. _rewardedShowing
  // stays true, so a poll made from this callback gets NotLoaded.
  _isRewardedAdRewardEarned = true;
  if (auto callback = std::exchange(_rewardedAdCallback, {})) callback(RewardedAdResult::Rewarded);
}

void AdMobAdAdapter::OnRewardedClosed() {
  Info("HandleRewardedAdClosed() called");
  Info("Rewarded Close wait for 1 second...");
  // The reward step may run after the close step, so Cancelled is held back. With a reward 0.3 s
  // after the close, the caller gets Rewarded at 0.3 s, and at 1 s only the showing flag is
  // cleared.
  auto over = [this, life = Weak(_life)] {
    if (life.lock()) OnRewardedCloseWaitOver();
  };
  AdLoadRetry::Schedule(RewardedCloseWaitSeconds, std::move(over));
}

void AdMobAdAdapter::OnRewardedCloseWaitOver() {
  Info(std::string("Rewarded ad full screen content closed. : ") + (_isRewardedAdRewardEarned ? "True" : "False"));
  // Cleared on both paths and before the callback, so a new show can be polled from inside it.
  _rewardedShowing = false;
  if (_isRewardedAdRewardEarned) return;
  if (auto callback = std::exchange(_rewardedAdCallback, {})) callback(RewardedAdResult::Cancelled);
}

void AdMobAdAdapter::OnRewardedFailed(const std::string& code, const std::string& message, const std::string& text) {
  Collector::LogAdShowFailure(kMediation, AdTypeText::Rewarded, RewardedUnitId(), code, message);
  engine::EngineLog::Error(std::string(kPrefix) + "Rewarded ad failed to open full screen content with error : " + text);
  // A failed show ends at once, without the close wait, since no reward is expected.
  _rewardedShowing = false;
  if (auto callback = std::exchange(_rewardedAdCallback, {})) callback(RewardedAdResult::FailedToDisplay);
}

// ---- Revenue and consent ------------------------------------------------------------------

void AdMobAdAdapter::OnAdPaid(VelmoAdType adType, const adnetwork::AdValue& value) {
  const char* line = adType == VelmoAdType::Banner         ? "Banner view paid "
                     : adType == VelmoAdType::Interstitial ? "Interstitial ad paid "
                                                           : "Rewarded ad paid ";
  engine::EngineLog::Info(line + std::to_string(value.value) + " " + value.currencyCode.value_or("") + ".");
  std::optional<adnetwork::ResponseInfo> response;
  std::string unitId;
  // Each of the three cases sets this pointer. A new ad type needs a case of its own, or the
  // RaiseEach call below would go through null.
  AdPaidEvent* event = nullptr;
  switch (adType) {
    case VelmoAdType::Banner:
      if (_bannerView) response = _bannerView->GetResponseInfo();
      unitId = BannerUnitId();
      event = &bannerViewAdPaid_;
      break;
    case VelmoAdType::Interstitial:
      if (currentInterstitialAd) response = currentInterstitialAd->GetResponseInfo();
      unitId = InterstitialUnitId();
      event = &interstitialAdPaid_;
      break;
    case VelmoAdType::Rewarded:
      if (currentRewardedAd) response = currentRewardedAd->GetResponseInfo();
      unitId = RewardedUnitId();
      event = &rewardedAdPaid_;
      break;
  }
  // Points into the local copy, or is null when the ad is gone. Subscribers may use it, and the
  // value, only during the call.
  const adnetwork::ResponseInfo* info = response ? &*response : nullptr;
  event->RaiseEach(Failure(), adType, unitId, value, info);
  Collector::LogAdMobAdRevenue(kMediation, TypeText(adType), unitId, &value, info);
  Ads::Analytics::AdAnalyticsCollector::LogAdMobAdRevenue(Ads::Analytics::AdAnalyticsCollector::AdRevenueIndexName, &value,
                                                     std::string(TypeText(adType)), std::string(kAnalyticsMediation),
                                                     unitId, info);
}

void AdMobAdAdapter::OnDoNotSellChanged() {
  // Before the SDK is ready there is nothing to rebuild, as OnSdkReady makes the first requests.
  if (_initializationState != InitState::Initialized) return;
  if (_bannerView) {
    // DestroyBannerView clears the visible flag, so it is saved and put back before RequestBanner
    // reads it. A banner that was on screen is then created without being hidden.
    const bool visible = _isBannerViewVisible;
    DestroyBannerView();
    _isBannerViewVisible = visible;
    RequestBanner(_bannerViewPosition);
  }
  // An absent configuration means that preloading has not started or was refused, so nothing is
  // rebuilt. The old buffer is destroyed first, while the kept configuration still holds its id;
  // the restart overwrites it. An ad already taken out for a show is not touched here.
  if (_preloadConfigInterstitial) {
    adnetwork::InterstitialAdPreloader::Destroy(_preloadConfigInterstitial->AdUnitId);
    StartInterstitialPreloading();
  }
  if (_preloadConfigRewarded) {
    adnetwork::RewardedAdPreloader::Destroy(_preloadConfigRewarded->AdUnitId);
    StartRewardedPreloading();
  }
}

}  // namespace Velmo::AdService::Adapters::AdMob
