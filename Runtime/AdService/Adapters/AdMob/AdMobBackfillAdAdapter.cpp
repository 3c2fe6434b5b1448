/*
 * Runs the banner and interstitial slots on the ad-network SDK and sets up one element per
 * rewarded unit. Both init paths pass BeginInit and meet in InitCompleteCallback, which spawns the
 * staged start-up. A request moves its slot's state, the SDK's answer comes back through a posted
 * action, and a failed load schedules a retry that resets the state and requests again. These
 * states hold a slot to one load at a time, so a path that leaves a load must either settle the
 * state or schedule the retry that does. Paid notices of both slots end in ReportPaid.
 */
#include "Runtime/AdService/Adapters/AdMob/AdMobBackfillAdAdapter.h"

#include <algorithm>
#include <chrono>
#include <exception>

#include "Runtime/AdService/Adapters/AdLoadRetry.h"
#include "Runtime/AdService/Adapters/AdMob/AdMobAdRequests.h"
#include "Runtime/AdService/Adapters/AdMob/BackfillLog.h"
#include "Runtime/AdService/Adapters/AdMob/FullScreenNotices.h"
#include "Runtime/AdService/Adapters/AdMob/RewardedAdElement.h"
#include "Runtime/AdService/Adapters/AdStateText.h"
#include "Runtime/AdService/Analytics/AdAnalyticsCollector.h"
#include "Runtime/AdService/Core/AdBlockHelper.h"
#include "Runtime/AdService/Core/VelmoAdSettings.h"
#include "Runtime/Privacy/VelmoGdprManager.h"
#include "Runtime/Test/VelmoLoggingCollector.h"
#include "Runtime/Utilities/ThreadDispatcher.h"
#include "platform/adnetwork/MobileAds.h"
#include "platform/engine/Task.h"

namespace Velmo::AdService::Adapters::AdMob {

namespace {
using adnetwork::AdError;
using adnetwork::BannerView;
using adnetwork::InterstitialAd;
using adnetwork::MobileAds;
using Test::VelmoLoggingCollector;

// Handed to AdLoadRetry::DelaySeconds with the attempt number. It bounds the wait and not the
// number of tries: the counter keeps rising past 6, and a seventh failed load still schedules a
// retry.
constexpr int kBannerRetryCap = 6;
constexpr int kInterstitialRetryCap = 5;

// Reads the id through a pointer to the getter at each call, so nothing is cached here. Missing
// settings give an empty string, the same as a blank id, and callers need just one empty check.
std::string SettingsId(std::string (Core::VelmoAdSettings::*getter)() const) {
  auto settings = Core::AbstractAdMediation::VelmoAdSettings();
  return settings ? ((*settings).*getter)() : std::string();
}

const engine::SubscriberList<>::FailureReport& Failure() {
  // A function-local static: the report is built on first use and the same object serves every
  // raise.
  static const engine::SubscriberList<>::FailureReport report =
      engine::LogSubscriberFailure("AdMobBackfillAdAdapter event handler failed: ");
  return report;
}

// The interstitial 8 s after the first step, the rewarded units 10 s after that, then the end.
engine::Task<void> StartUp(std::weak_ptr<AdMobBackfillAdAdapter> weak, std::function<void(AdMobBackfillAdAdapter&)> first,
                           std::function<void(AdMobBackfillAdAdapter&)> interstitial,
                           std::function<void(AdMobBackfillAdAdapter&)> rewarded) {
  // The strong reference lives only for this one step. Across the waits the coroutine holds just
  // the weak pointer, so the adapter can be destroyed meanwhile, and the next lock then fails and
  // ends the start-up. The steps are taken by value because the coroutine outlives the call that
  // started it; reference parameters would dangle after the first wait.
  if (auto self = weak.lock()) first(*self);
  else co_return;
  co_await engine::DelayRealtime(std::chrono::milliseconds(8000));
  if (auto self = weak.lock()) interstitial(*self);
  else co_return;
  co_await engine::DelayRealtime(std::chrono::milliseconds(10000));
  if (auto self = weak.lock()) rewarded(*self);
}
}  // namespace

void AdMobBackfillAdAdapter::Raise(const Event& event) { event.RaiseEach(Failure()); }

AdMobBackfillAdAdapter::AdMobBackfillAdAdapter() = default;
AdMobBackfillAdAdapter::~AdMobBackfillAdAdapter() = default;

std::string AdMobBackfillAdAdapter::BannerAdUnitId() {
  return SettingsId(&Core::VelmoAdSettings::AdMobBackfillBannerAdUnitId);
}
std::string AdMobBackfillAdAdapter::InterstitialAdUnitId() {
  return SettingsId(&Core::VelmoAdSettings::AdMobBackfillInterstitialAdUnitId);
}

// May be called from any notice, whatever its thread. The weak pointer is locked when the action
// runs, not when it is queued, which keeps the adapter alive through the action and drops the
// action if the adapter is gone. The adapter must be owned by a shared_ptr: otherwise
// weak_from_this is empty and the action is silently dropped.
void AdMobBackfillAdAdapter::Post(std::function<void(AdMobBackfillAdAdapter&)> action) {
  Utilities::ThreadDispatcher::AddAction([weak = weak_from_this(), action = std::move(action)] {
    if (auto self = weak.lock()) action(*self);
  });
}

// ---- Start-up -------------------------------------------------------------------------------

bool AdMobBackfillAdAdapter::BeginInit(adnetwork::AdPosition position, bool initializeBannerView,
                                       bool initializeInterstitialAd) {
  // Shared gate of both init paths. A second call while Initializing or Initialized is refused and
  // changes nothing, not even the stored position. A blocked network also leaves the state at
  // NotInitialized, so a later call is checked afresh.
  if (_initializationState != InitState::NotInitialized || Core::AdBlockHelper::IsAdTypeBlocked("admob", "all", 0))
    return false;
  _initializeInterstitialAd = initializeInterstitialAd;
  _initializeBannerView = initializeBannerView;
  _initializationState = InitState::Initializing;
  _bannerViewPosition = position;
  SubscribeDoNotSell();
  return true;
}

void AdMobBackfillAdAdapter::Init(adnetwork::AdPosition position, bool initializeBannerView,
                                  bool initializeInterstitialAd) {
  if (!BeginInit(position, initializeBannerView, initializeInterstitialAd)) return;
  MobileAds::SetiOSAppPauseOnBackground(true);
  MobileAds::SetRequestConfiguration(
      {adnetwork::RequestConfiguration::TagForChildDirectedTreatment::Unspecified});
  // Set before Initialize, since the start-up reads this flag to decide whether to request the
  // banner.
  _shouldLoadBackFillBannerView = true;
  try {
    // The SDK may hold this callback longer than the adapter lives, hence the weak pointer and not
    // this.
    MobileAds::Initialize([weak = weak_from_this()](const adnetwork::InitializationStatus&) {
      if (auto self = weak.lock()) self->InitCompleteCallback();
    });
  } catch (const std::exception& error) {
    VelmoLoggingCollector::LogSdkInitFailure("admob_backfill", error.what());
    // Back to NotInitialized so that Init can be called again; left at Initializing, BeginInit
    // would refuse each later attempt.
    _initializationState = InitState::NotInitialized;
  }
}

void AdMobBackfillAdAdapter::InitWithoutMobileAdsInitialization(adnetwork::AdPosition position,
                                                                bool initializeBannerView,
                                                                bool initializeInterstitialAd) {
  if (!BeginInit(position, initializeBannerView, initializeInterstitialAd)) return;
  // Turns the banner off for this path: RequestBanner, TryShowBannerView, HideBannerView and
  // DestroyBannerView all return at once while this is false. The initializeBannerView argument is
  // stored but has no effect here.
  _shouldLoadBackFillBannerView = false;
  InitCompleteCallback();
}

void AdMobBackfillAdAdapter::SubscribeDoNotSell() {
  // A failed Init can be followed by another one that comes through here again. Without the flag
  // the subscription would be made anew each time.
  if (_doNotSellSubscribed) return;
  _doNotSellSubscribed = true;
  // Raised on the consent publisher's thread: the banner is rebuilt on the main thread.
  doNotSell_ = VelmoGdprManager::DoNotSellChanged().Add(
      [this](bool) { Post([](AdMobBackfillAdAdapter& self) { self.OnDoNotSellChanged(); }); },
      "AdMobBackfillAdAdapter.OnDoNotSellChanged");
}

void AdMobBackfillAdAdapter::OnDoNotSellChanged() {
  if (_initializationState != InitState::Initialized || !_bannerView) return;
  // DestroyBannerView clears the visibility, so it is saved before and put back after.
  // RequestBanner reads it to decide whether the new view starts hidden, so a banner that was on
  // screen returns there once rebuilt. The rebuild makes a new request, which carries the changed
  // choice.
  bool visible = IsBannerViewVisible;
  DestroyBannerView();
  IsBannerViewVisible = visible;
  RequestBanner(_bannerViewPosition);
}

// May run on the SDK's thread: the start-up itself runs on the main thread.
void AdMobBackfillAdAdapter::InitCompleteCallback() {
  Post([](AdMobBackfillAdAdapter& self) {
    engine::Spawn(StartUp(
                      self.weak_from_this(),
                      [](AdMobBackfillAdAdapter& adapter) {
                        // The state becomes Initialized here, at the first step, while the
                        // initialized_ event is raised only after the last one, 18 s later. In
                        // between, show calls pass the state check but may find no interstitial
                        // and no rewarded elements yet.
                        adapter._initializationState = InitState::Initialized;
                        VelmoLoggingCollector::LogSdkInitSuccess("admob_backfill");
                        if (adapter._shouldLoadBackFillBannerView) adapter.RequestBanner(adapter._bannerViewPosition);
                      },
                      [](AdMobBackfillAdAdapter& adapter) { adapter.RequestInterstitialAd(); },
                      [](AdMobBackfillAdAdapter& adapter) { adapter.StartRewardedElements(); }),
                  "AdMobBackfillAdAdapter.StartUp");
  });
}

void AdMobBackfillAdAdapter::StartRewardedElements() {
  // With no usable ids the element list stays unset, so IsRewardedReady is false and
  // ShowRewardedAd answers NotLoaded. The initialized_ event is raised either way: it marks the
  // end of the start-up, not that an ad is available.
  auto ids = RewardedAdUnitIds();
  if (ids && !ids->empty()) {
    BackfillLog::Info("Rewarded IDs Size : " + std::to_string(ids->size()));
    _rewardedAdElements.emplace();
    for (size_t i = 0; i < ids->size(); ++i) {
      auto element = std::make_shared<RewardedAdElement>();
      _rewardedAdElements->push_back(element);
      // Elements keep the order of the settings' list, which is the order ShowRewardedAd tries
      // them in. The number passed on counts from 1: index 0 becomes 1. shared_from_this throws if
      // no shared_ptr owns the adapter.
      element->InitRewardedElement(shared_from_this(), (*ids)[i], static_cast<int>(i) + 1);
    }
  }
  initialized_.RaiseEach(Failure());
}

// Cleans the list once and then answers from the copy. For a source of "a", "", "a", "b" the
// result is "a", "b", with one error logged for position 1 (empty) and one for position 2
// (repeat); the first occurrence keeps its place.
std::optional<std::vector<std::string>> AdMobBackfillAdAdapter::RewardedAdUnitIds() {
  if (_isAdMobRewardedAdUnitListCreated) {
    if (_tempAdMobRewardedAdUnitIds.empty()) return std::nullopt;
    return _tempAdMobRewardedAdUnitIds;
  }
  auto settings = Core::AbstractAdMediation::VelmoAdSettings();
  std::vector<std::string> source = settings ? settings->AdMobBackfillRewardedAdUnitIds() : std::vector<std::string>{};
  // The created flag is not set on this path, so settings that arrive later are still picked up by
  // the next call.
  if (source.empty()) {
    BackfillLog::Error("AdMobRewardedAdUnitIds is EMPTY");
    return std::nullopt;
  }
  _tempAdMobRewardedAdUnitIds.clear();
  for (size_t p = 0; p < source.size(); ++p) {
    const std::string& id = source[p];
    if (id.empty()) {
      BackfillLog::Error("adMobAndroidRewardedAdUnitIds " + std::to_string(p) + ". Element is EMPTY!!!");
    } else if (std::find(_tempAdMobRewardedAdUnitIds.begin(), _tempAdMobRewardedAdUnitIds.end(), id) !=
               _tempAdMobRewardedAdUnitIds.end()) {
      BackfillLog::Error("adMobAndroidRewardedAdUnitIds " + std::to_string(p) + ". Element is used BEFORE!!!");
    } else {
      _tempAdMobRewardedAdUnitIds.push_back(id);
    }
  }
  // From here on the result is fixed, even when each entry was blank: the cached list is then
  // empty, and later calls return nullopt without reading the settings again.
  _isAdMobRewardedAdUnitListCreated = true;
  if (!_tempAdMobRewardedAdUnitIds.empty()) return _tempAdMobRewardedAdUnitIds;
  BackfillLog::Error("_tempAdMobRewardedAdUnitIds is EMPTY or NULL");
  return std::nullopt;
}

// ---- Banner ---------------------------------------------------------------------------------

void AdMobBackfillAdAdapter::RequestBanner(adnetwork::AdPosition position) {
  if (!_shouldLoadBackFillBannerView || Core::AdBlockHelper::IsAdTypeBlocked("admob", "banner", 0)) return;
  std::string id = BannerAdUnitId();
  if (id.empty()) return BackfillLog::Info("RequestBanner() --> AdmobBannerAdUnitId is : " + id + "!");
  if (!_initializeBannerView) return BackfillLog::Info("RequestBanner() --> AdmobInitializeBannerView is : False");
  // A load that threw waits for its retry; a request in between would add a retry of its own.
  if (_bannerInitializationState != InitState::NotInitialized || _bannerRetryPending) return;
  // Initializing while LoadAd is called, Initialized once it returned without throwing.
  // Initialized therefore means a load was started, not that an ad arrived; _isBannerAdLoaded
  // tells that. After a load that fails by notice the state stays Initialized until the retry
  // resets it, which keeps other requests out during the wait.
  _bannerInitializationState = InitState::Initializing;
  // A retry reuses the view of the failed load and its handlers. The position argument therefore
  // counts only when a view is created; a new position needs DestroyBannerView first.
  if (!_bannerView) {
    BackfillLog::Info("Creating banner view.");
    _bannerView = std::make_shared<BannerView>(
        id, adnetwork::AdSize::GetCurrentOrientationAnchoredAdaptiveBannerAdSizeWithWidth(adnetwork::AdSize::FullWidth),
        position);
    RegisterEventHandlersForBanner(_bannerView);
    BackfillLog::Info("Banner view created.");
    // Visibility is applied at creation and again in OnBannerLoaded, so a banner nobody asked to
    // show stays hidden through its load.
    if (!IsBannerViewVisible) _bannerView->Hide();
  }
  adnetwork::AdRequest request = AdMobAdRequests::Create();
  BackfillLog::Info("Loading banner ad.");
  try {
    _bannerView->LoadAd(request);
  } catch (const std::exception& error) {
    // A throwing load neither stops the start-up nor leaves the banner Initializing: it counts
    // as a failed load and takes the banner's retry.
    BackfillLog::Error(std::string("RequestBanner() --> ") + error.what());
    _bannerInitializationState = InitState::NotInitialized;
    _bannerRetryPending = true;
    ScheduleBannerRetry(_bannerView);
    return;
  }
  _bannerInitializationState = InitState::Initialized;
  bannerAdInitialized_.RaiseEach(Failure());
}

// Each notice names the view it came from, so one that arrives after the view was destroyed or
// replaced is recognised as stale.
void AdMobBackfillAdAdapter::RegisterEventHandlersForBanner(const std::shared_ptr<BannerView>& view) {
  // The handlers are stored in the view's own lists, so a strong pointer captured here would make
  // the view keep itself alive. Once the view is gone the lock yields null, which IsCurrentBanner
  // rejects.
  std::weak_ptr<BannerView> weakView = view;
  bannerHandlers_.clear();
  bannerHandlers_.push_back(view->OnBannerAdLoaded.Add(
      [this, weakView] {
        Post([weakView](AdMobBackfillAdAdapter& self) { self.OnBannerLoaded(weakView.lock()); });
      },
      "AdMobBackfillAdAdapter.OnBannerAdLoaded"));
  bannerHandlers_.push_back(view->OnBannerAdLoadFailed.Add(
      [this, weakView](const AdError& error) {
        // The error is a reference from the SDK's callback and the action runs later, so its texts
        // are extracted now and travel with the action.
        Post([weakView, failure = FullScreenNotices::Of(error)](AdMobBackfillAdAdapter& self) {
          self.OnBannerLoadFailed(weakView.lock(), failure.code, failure.message, failure.text);
        });
      },
      "AdMobBackfillAdAdapter.OnBannerAdLoadFailed"));
  bannerHandlers_.push_back(view->OnAdClicked.Add(
      [this] {
        Post([](AdMobBackfillAdAdapter& self) {
          if (self._shouldLoadBackFillBannerView) self.bannerViewClicked_.RaiseEach(Failure());
        });
      },
      "AdMobBackfillAdAdapter.OnBannerAdClicked"));
  bannerHandlers_.push_back(view->OnAdPaid.Add(
      [this](const adnetwork::AdValue& value) {
        Post([value](AdMobBackfillAdAdapter& self) {
          if (!self._shouldLoadBackFillBannerView) return;
          // Read when the action runs, from the view held at that time. If the banner was
          // destroyed in between, the revenue is still reported, with no response info.
          std::optional<adnetwork::ResponseInfo> response;
          if (self._bannerView) response = self._bannerView->GetResponseInfo();
          self.ReportPaid(self.bannerViewAdPaid_, Core::VelmoAdType::Banner, "banner", "Banner view paid",
                          BannerAdUnitId(), value, response);
        });
      },
      "AdMobBackfillAdAdapter.OnBannerAdPaid"));
}

bool AdMobBackfillAdAdapter::IsCurrentBanner(const std::shared_ptr<BannerView>& view) const {
  // Null covers a view already freed, the comparison covers a replaced one, and IsDestroyed covers
  // one that is still held but has ended.
  return view && view == _bannerView && !view->IsDestroyed();
}

void AdMobBackfillAdAdapter::OnBannerLoaded(const std::shared_ptr<BannerView>& view) {
  if (!_shouldLoadBackFillBannerView || !IsCurrentBanner(view)) return;
  auto response = view->GetResponseInfo();
  BackfillLog::Info("Banner view loaded an ad with response : " + (response ? response->ToString() : std::string()));
  // A success resets the count, so the next series of failures starts again from the shortest
  // delay. _isBannerAdLoaded also changes how later failures are read: OnBannerLoadFailed then
  // takes them as failed refreshes and schedules no retry.
  _retryAttemptBannerView = 0;
  _isBannerAdLoaded = true;
  VelmoLoggingCollector::LogAdMobAdLoaded("admob-backfill", "banner", BannerAdUnitId(), response ? &*response : nullptr);
  if (IsBannerViewVisible)
    view->Show();
  else
    view->Hide();
  bannerViewLoaded_.RaiseEach(Failure());
}

void AdMobBackfillAdAdapter::OnBannerLoadFailed(const std::shared_ptr<BannerView>& view,
                                                std::optional<std::string> code, std::optional<std::string> message,
                                                std::string errorText) {
  if (!_shouldLoadBackFillBannerView || !IsCurrentBanner(view)) return;
  if (_isBannerAdLoaded) {
    // A refresh of a banner that shows an ad failed: the ad stays, nothing is retried.
    BackfillLog::Info("Banner refresh failed, keeping the loaded ad : " + errorText);
    VelmoLoggingCollector::LogAdLoadFailure("admob-backfill", "banner", BannerAdUnitId(), code, message);
    bannerViewLoadFailed_.RaiseEach(Failure());
    return;
  }
  VelmoLoggingCollector::LogAdLoadFailure("admob-backfill", "banner", BannerAdUnitId(), code, message);
  // Subscribers run before the retry is scheduled and may destroy the banner. The retry then finds
  // that its view is no longer the current one and does nothing.
  bannerViewLoadFailed_.RaiseEach(Failure());
  ScheduleBannerRetry(view);
}

void AdMobBackfillAdAdapter::ScheduleBannerRetry(const std::shared_ptr<BannerView>& view) {
  // Counted up before the delay is asked for, so the first retry passes 1.
  ++_retryAttemptBannerView;
  float delay = AdLoadRetry::DelaySeconds(_retryAttemptBannerView, kBannerRetryCap);
  std::weak_ptr<BannerView> failedView = view;
  AdLoadRetry::Schedule(delay, [weak = weak_from_this(), failedView] {
    auto self = weak.lock();
    if (!self) return;
    self->_bannerRetryPending = false;
    if (!self->IsCurrentBanner(failedView.lock())) return;
    // RequestBanner returns at once unless the state is NotInitialized, so it must be reset first.
    self->_bannerInitializationState = InitState::NotInitialized;
    self->RequestBanner(self->_bannerViewPosition);
  });
}

bool AdMobBackfillAdAdapter::TryShowBannerView() {
  if (!_shouldLoadBackFillBannerView) return false;
  if (_initializationState != InitState::Initialized) {
    BackfillLog::Info(std::string("TryShowBannerView() --> ") + InitStateName(_initializationState) + "!");
    return false;
  }
  std::string id = BannerAdUnitId();
  if (id.empty()) {
    BackfillLog::Info("TryShowBannerView() --> AdMobBannerAdUnitId is : " + id + "!");
    return false;
  }
  // No load has been started, or the view was destroyed: this call starts one and still returns
  // false. It does not set IsBannerViewVisible, so with that flag false the ad arrives hidden, and
  // the caller has to ask again to put it on screen.
  if (_bannerInitializationState == InitState::NotInitialized || !_bannerView) {
    RequestBanner(_bannerViewPosition);
    return false;
  }
  if (!_isBannerAdLoaded) {
    BackfillLog::Info("TryShowBannerView() --> Not loaded!");
    return false;
  }
  IsBannerViewVisible = true;
  _bannerView->Show();
  bannerViewShown_.RaiseEach(Failure());
  BackfillLog::Info("TryShowBannerView() --> Show banner...");
  return true;
}

void AdMobBackfillAdAdapter::HideBannerView() {
  if (!_shouldLoadBackFillBannerView || !_bannerView || !IsBannerViewVisible) return;
  _bannerView->Hide();
  IsBannerViewVisible = false;
  BackfillLog::Info("--> Hide banner...");
}

void AdMobBackfillAdAdapter::DestroyBannerView() {
  if (!_shouldLoadBackFillBannerView) return;
  // These flags are cleared even when there is no view, so the next request starts from a clean
  // count.
  _isBannerAdLoaded = false;
  _retryAttemptBannerView = 0;
  IsBannerViewVisible = false;
  _bannerRetryPending = false;
  if (!_bannerView) return;
  // The subscriptions go before Destroy, so the view has no handler of this adapter left while it
  // is torn down.
  bannerHandlers_.clear();
  _bannerView->Destroy();
  _bannerInitializationState = InitState::NotInitialized;
  // State and pointer are reset before the event is raised: a subscriber that requests a banner
  // from its handler finds an empty slot and gets a new view.
  _bannerView.reset();
  bannerAdDestroyed_.RaiseEach(Failure());
  BackfillLog::Info("--> Destroy banner...");
}

// ---- Interstitial ---------------------------------------------------------------------------

void AdMobBackfillAdAdapter::RequestInterstitialAd() {
  if (Core::AdBlockHelper::IsAdTypeBlocked("admob", "inter", 0)) return;
  std::string id = InterstitialAdUnitId();
  if (id.empty()) return BackfillLog::Info("RequestInterstitialAd() --> AdMobInterstitialAdUnitId is : " + id + "!");
  if (!_initializeInterstitialAd)
    return BackfillLog::Info("RequestInterstitialAd() --> AdmobInitializeInterstitial is : False");
  // One slot, one ad: a request during a load, during a retry wait or with a loaded ad in place
  // does nothing. Closing, a failed show and the retry each set NotLoaded before they request.
  if (_interstitialLoadState != LoadState::NotLoaded) return;
  _interstitialLoadState = LoadState::Loading;
  try {
    StartInterstitialLoad();
  } catch (const std::exception& error) {
    engine::EngineLog::Error(std::string("RequestInterstitialAd() --> ") + error.what());
    // Counts as a failed load: the slot stays Loading until the usual retry frees it, so no show
    // loads it meanwhile (the retry would then replace an ad on screen).
    ScheduleInterstitialRetry();
  }
}

void AdMobBackfillAdAdapter::StartInterstitialLoad() {
  // The ad of the previous show is still held here, since closing does not release it. Destroying
  // it also drops its handlers before the new ad registers its own.
  if (_interstitialAd) DestroyInterstitialAd();
  BackfillLog::Info("Loading interstitial ad.");
  InterstitialAd::Load(InterstitialAdUnitId(), AdMobAdRequests::Create(),
                       [weak = weak_from_this()](std::shared_ptr<InterstitialAd> ad, const AdError* error) {
                         auto failure = FullScreenNotices::LoadFailure(
                             bool(ad), error, "Unexpected error: Interstitial load event fired with null ad");
                         // An error and a null ad both count as failure. Dropping the ad here
                         // means that OnInterstitialLoaded can tell the outcome from the pointer
                         // alone, even if the SDK passed an ad together with an error.
                         if (failure) ad.reset();
                         if (auto self = weak.lock())
                           self->Post([ad, failure](AdMobBackfillAdAdapter& adapter) {
                             adapter.OnInterstitialLoaded(ad, failure ? failure->code : std::nullopt,
                                                          failure ? failure->message : std::nullopt);
                           });
                       });
}

void AdMobBackfillAdAdapter::DestroyInterstitialAd() {
  BackfillLog::Info("Destroying interstitial ad.");
  if (!_interstitialAd) return;
  interstitialHandlers_.clear();
  _interstitialAd->Destroy();
  _interstitialAd.reset();
}

void AdMobBackfillAdAdapter::OnInterstitialLoaded(std::shared_ptr<InterstitialAd> ad, std::optional<std::string> code,
                                                  std::optional<std::string> message) {
  if (!ad) {
    VelmoLoggingCollector::LogAdLoadFailure("admob-backfill", "interstitial", InterstitialAdUnitId(), code, message);
    // The slot stays Loading during the wait, so other requests do nothing until it ends.
    ScheduleInterstitialRetry();
    return;
  }
  BackfillLog::Info("Interstitial ad loaded with response : " + ad->GetResponseInfo().ToString());
  // Stored before the handlers are registered, because they read the response info from
  // _interstitialAd and not from the ad that raised the notice.
  _interstitialAd = ad;
  interstitialHandlers_ = FullScreenNotices::Register(
      *ad, "AdMobBackfillAdAdapter.Interstitial",
      FullScreenNotices::PostWhileAlive(weak_from_this()),
      {[this] {
         auto response = FullScreenNotices::ResponseOf(_interstitialAd);
         VelmoLoggingCollector::LogAdMobAdShown("admob-backfill", "interstitial", InterstitialAdUnitId(),
                                                response ? &*response : nullptr);
       },
       [this] { OnInterstitialClosed(); },
       [this](const FullScreenNotices::Failure& failure) {
         OnInterstitialFailedToShow(failure.code, failure.message, failure.text);
       },
       [this](const adnetwork::AdValue& value) {
         ReportPaid(interstitialAdPaid_, Core::VelmoAdType::Interstitial, "interstitial", "Interstitial ad paid",
                    InterstitialAdUnitId(), value, FullScreenNotices::ResponseOf(_interstitialAd));
       }});
  // Loaded keeps further requests out until the ad has been shown or has failed to show. The retry
  // count returns to 0, so the next failure waits the first delay again.
  _interstitialLoadState = LoadState::Loaded;
  _retryAttemptInterstitialAd = 0;
  auto response = ad->GetResponseInfo();
  VelmoLoggingCollector::LogAdMobAdLoaded("admob-backfill", "interstitial", InterstitialAdUnitId(), &response);
}

void AdMobBackfillAdAdapter::ScheduleInterstitialRetry() {
  ++_retryAttemptInterstitialAd;
  AdLoadRetry::Schedule(AdLoadRetry::DelaySeconds(_retryAttemptInterstitialAd, kInterstitialRetryCap),
                        [weak = weak_from_this()] {
                          auto self = weak.lock();
                          if (!self) return;
                          // Ends the Loading that was held through the wait; without this the
                          // request below would return at its state check.
                          self->_interstitialLoadState = LoadState::NotLoaded;
                          self->RequestInterstitialAd();
                        });
}

bool AdMobBackfillAdAdapter::IsInterstitialReady() const {
  return !InterstitialAdUnitId().empty() && _interstitialAd && _interstitialAd->CanShowAd();
}

void AdMobBackfillAdAdapter::ShowInterstitial(std::function<void(bool)> onComplete) {
  // Captures onComplete by reference and is used only before this method returns. The callback may
  // be empty, so callers that do not care about the outcome can pass none.
  auto answer = [&onComplete](bool shown) {
    if (onComplete) onComplete(shown);
  };
  if (_initializationState != InitState::Initialized) {
    BackfillLog::Info("ShowInterstitial() --> Not initialized!");
    return answer(false);
  }
  std::string id = InterstitialAdUnitId();
  if (id.empty()) {
    BackfillLog::Info("ShowInterstitial() --> AdMobInterstitialAdUnitId is : " + id + "!");
    return answer(false);
  }
  // A show is on screen: the new request is turned away, the pending one keeps its answer.
  if (_interstitialAdCallback) return answer(false);
  if (_interstitialAd && IsInterstitialReady()) {
    // A non-empty callback doubles as the sign that a show is pending, for the check above and for
    // IsShowingFullScreenAd. A caller without a callback therefore gets a do-nothing one. It is
    // stored before Show, so the sign is already set when the first notice comes.
    _interstitialAdCallback = onComplete ? std::move(onComplete) : [](bool) {};
    _interstitialAd->Show();
    return;
  }
  RequestInterstitialAd();
  answer(false);
}

void AdMobBackfillAdAdapter::OnInterstitialClosed() {
  BackfillLog::Info("Interstitial ad full screen content closed.");
  _interstitialLoadState = LoadState::NotLoaded;
  // The next load is requested before the caller is answered, so the reload does not depend on
  // what the callback does.
  RequestInterstitialAd();
  // The member is emptied before the callback runs. The callback can then call ShowInterstitial
  // without being turned away as pending, and a second notice for the same show finds nothing to
  // answer. The hook comes last, when the slot is reset and the answer given.
  if (auto callback = std::exchange(_interstitialAdCallback, nullptr)) callback(true);
  AfterInterstitialClosed();
}

void AdMobBackfillAdAdapter::OnInterstitialFailedToShow(std::optional<std::string> code,
                                                        std::optional<std::string> message, std::string errorText) {
  BackfillLog::Error("Interstitial ad failed to open full screen content with error : " + errorText);
  VelmoLoggingCollector::LogAdShowFailure("admob-backfill", "interstitial", InterstitialAdUnitId(), code, message);
  // Same order as after a close, with false as the answer. The ad that failed to show is not tried
  // again; StartInterstitialLoad destroys it and loads another.
  _interstitialLoadState = LoadState::NotLoaded;
  RequestInterstitialAd();
  if (auto callback = std::exchange(_interstitialAdCallback, nullptr)) callback(false);
  AfterInterstitialFailedToShow();
}

// ---- Rewarded -------------------------------------------------------------------------------

bool AdMobBackfillAdAdapter::IsRewardedReady() const {
  // Unset until the last start-up step has run, and afterwards if there were no usable ids.
  if (!_rewardedAdElements) return false;
  return std::any_of(_rewardedAdElements->begin(), _rewardedAdElements->end(),
                     [](const auto& element) { return element->IsRewardedAdReady(); });
}

bool AdMobBackfillAdAdapter::IsRewardedShowPending() const {
  if (!_rewardedAdElements) return false;
  return std::any_of(_rewardedAdElements->begin(), _rewardedAdElements->end(),
                     [](const auto& element) { return element->HasPendingShow(); });
}

void AdMobBackfillAdAdapter::ShowRewardedAd(std::function<void(RewardedAdResult)> callback) {
  auto answer = [&callback](RewardedAdResult result) {
    if (callback) callback(result);
  };
  if (_initializationState != InitState::Initialized) {
    BackfillLog::Info(std::string("ShowRewardedAd() --> ") + InitStateName(_initializationState) + "!");
    return answer(RewardedAdResult::NotLoaded);
  }
  if (!_rewardedAdElements || _rewardedAdElements->empty()) {
    BackfillLog::Info("ShowRewardedAd() _rewardedAdElements is NULL or EMPTY!");
    return answer(RewardedAdResult::NotLoaded);
  }
  // Checked over all elements before the loop. Otherwise, with the first unit on screen, a second
  // request could go on to the next unit and start a show over it.
  if (IsRewardedShowPending()) return answer(RewardedAdResult::NotLoaded);
  // List order is priority: with units 1 and 2 ready, unit 1 shows and unit 2 stays loaded. The
  // element that returns true takes over the answer, so the final NotLoaded is reached only when
  // each one declined.
  for (const auto& element : *_rewardedAdElements)
    if (element->ShowRewardedAd(callback)) return;
  answer(RewardedAdResult::NotLoaded);
}

// ---- Revenue --------------------------------------------------------------------------------

void AdMobBackfillAdAdapter::ReportPaid(const PaidEvent& event, Core::VelmoAdType adType, const char* adTypeText,
                                        const char* logName, const std::string& adUnitId,
                                        const adnetwork::AdValue& value,
                                        const std::optional<adnetwork::ResponseInfo>& responseInfo) {
  // Null when there is no response info. The pointer refers to the caller's optional and is valid
  // only during this call, so a subscriber that needs the info later must copy it.
  const adnetwork::ResponseInfo* response = responseInfo ? &*responseInfo : nullptr;
  engine::EngineLog::Info(std::string(logName) + " " + std::to_string(value.value) + " " +
                          value.currencyCode.value_or("") + ".");
  // One payment goes to three receivers in turn: the event's subscribers, the QA collector and ad
  // analytics. The two log calls name the source differently, "admob-backfill" and
  // "admobbackfill", so a search over both needs both spellings.
  event.RaiseEach(Failure(), adType, adUnitId, value, response);
  VelmoLoggingCollector::LogAdMobAdRevenue("admob-backfill", adTypeText, adUnitId, &value, response);
  using Ads::Analytics::AdAnalyticsCollector;
  AdAnalyticsCollector::LogAdMobAdRevenue(AdAnalyticsCollector::AdRevenueIndexName, &value, adTypeText, "admobbackfill",
                                          adUnitId, response);
}

}  // namespace Velmo::AdService::Adapters::AdMob
