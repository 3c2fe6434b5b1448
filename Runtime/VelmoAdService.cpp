/*
 * Keeps one ad strategy behind static calls, with _adMediation as the switch: while it is null,
 * queries answer false or empty and shows are refused with a logged reason. InitAdManager sets it,
 * called directly or from the consent handler, and then wires the strategy's events to the
 * facade's own lists. A show passes through the request log, a claim on the app-open watching
 * status, the strategy, and FinishShow, which gives the claim back, logs the result and calls the
 * game. The state is static, so ResetForTesting has to undo it piece by piece.
 */
#include "Runtime/VelmoAdService.h"

#include "Runtime/AdService/AppOpen/AppOpenAdAdapter.h"
#include "Runtime/AdService/Analytics/AdAnalyticsService.h"
#include "Runtime/AdService/Core/AdBlockHelper.h"
#include "Runtime/AdService/Core/AdMediationFactory.h"
#include "Runtime/AdService/Core/VelmoAdServiceConfig.h"
#include "Runtime/AdService/Mediation/AdmobOnlyAdMediation.h"
#include "Runtime/AdService/Mediation/MaxAdmobAdMediation.h"
#include "Runtime/AdjustService/AdjustAdapter.h"
#include "Runtime/Privacy/VelmoGdprManager.h"
#include "Runtime/Test/LogDeliveryService.h"
#include "Runtime/Test/VelmoLoggingCollector.h"
#include "Runtime/Utilities/ThreadDispatcher.h"
#include "platform/engine/EngineLog.h"
#include "platform/engine/MainLoop.h"

namespace Velmo {

using AdService::Core::AbstractAdMediation;
using AdService::Core::AdMediationFactory;
using AdService::Core::VelmoAdServiceConfig;
using AppOpenAdAdapter = AdService::AppOpen::AppOpenAdAdapter;

namespace {
constexpr char kBanner[] = "banner";
}

const char* VelmoAdService::AdTypeName(AdKind kind) { return kind == AdKind::Interstitial ? "interstitial" : "rewarded"; }

// Null until a strategy exists, also while settings are held back for consent.
VelmoAdService::Settings VelmoAdService::VelmoAdSettings() {
  return _adMediation ? AbstractAdMediation::VelmoAdSettings() : nullptr;
}

// Does not look at the consent state itself; the caller decides that the start has to wait.
void VelmoAdService::DeferInitUntilConsent(Settings settings) {
  // Empty settings held still count as waiting: one consent handler however often this runs.
  if (_adMediation || _deferredAdSettings || s_consentHandler != 0) return;
  _deferredAdSettings = std::move(settings);
  // Release gives the bare id, by which InitAdManagerOnConsent removes the handler later; 0 stands
  // for no handler.
  s_consentHandler = VelmoConsentState::OnConsentKnown()
                         .Add(&VelmoAdService::InitAdManagerOnConsent, "VelmoAdService.InitAdManagerOnConsent")
                         .Release();
  engine::EngineLog::Warning("[VelmoSdkCheck] AdService init: deferred reason=ump_cannot_request_ads");
}

void VelmoAdService::InitAdManagerOnConsent(const VelmoConsentState::SnapshotPtr&) {
  // A publication that still does not allow ads leaves handler and settings in place, so a later
  // one can start the ads.
  if (!_deferredAdSettings || !VelmoGdprManager::CanRequestAds()) return;
  // The handler and the held settings are cleared before the start, so the start happens once and
  // IsWaitingForConsent is already false while InitAdManager runs.
  VelmoConsentState::OnConsentKnown().Remove(s_consentHandler);
  s_consentHandler = 0;
  auto settings = std::move(_deferredAdSettings);
  _deferredAdSettings.reset();
  engine::EngineLog::Info("[VelmoSdkCheck] AdService init: started reason=consent_obtained");
  InitAdManager(std::move(settings));
}

void VelmoAdService::InitAdManager(Settings settings) {
  if (_adMediation) {
    engine::EngineLog::Warning("[VelmoSdkCheck] AdService.InitAdManager called twice, ignoring");
    return;
  }
  auto& config = VelmoAdServiceConfig::CreateInstance();
  // A standard exception from the ad-block set-up is logged and goes no further: the ads start
  // without it.
  try {
    AdService::Core::AdBlockHelper::Init(config.AdBlockerDeviceJsonGetter, config.AdBlockerRamJsonGetter,
                                         config.AdBlockerLogFirebaseEventAction);
  } catch (const std::exception& e) {
    engine::EngineLog::Error(e.what());
  }
  engine::EngineLog::Info("AdService.InitAdManager Init called...");
  // If the factory gives no strategy, the facade stays uninitialized and a later call may try
  // again.
  _adMediation = AdMediationFactory::GetAdManager(settings);
  if (!_adMediation) return;
  _adMediation->Init(settings, config.bannerPosition, config.bannerBackgroundColor, config.shouldLoadBannerViewGetter,
                     config.shouldShowBannerViewGetter, config.shouldLoadInterstitialGetter,
                     config.shouldShowInterstitialGetter, config.interstitialShowIntervalGetter, config.audioMuteAction,
                     config.cmpDoNotSell);
  // Reads the attribution at each call and not once here, so values that become known after the
  // start are picked up. It is set before InitAsync is spawned, so the service has it from its
  // first step.
  Ads::Analytics::AdAnalyticsService::ContextProvider = []() -> std::optional<Client::JsonMap> {
    Client::JsonMap context;
    context["acquisition_network"] = AdjustAdapter::NetworkInfo();
    context["acquisition_campaign"] = AdjustAdapter::CampaignInfo();
    return context;
  };
  engine::Spawn(Ads::Analytics::AdAnalyticsService::Instance().InitAsync(), "AdAnalyticsService.InitAsync");
  SubscribeToStrategy();
}

// On the main thread the action runs at once, before this returns; from another thread, or with no
// current loop, it is queued. Callers must therefore cope with both orders.
void VelmoAdService::OnMainThread(std::function<void()> action) {
  auto* loop = engine::MainLoop::TryCurrent();
  if (loop && loop->IsMainThread())
    action();
  else
    Utilities::ThreadDispatcher::AddAction(std::move(action));
}

void VelmoAdService::RaiseOnMain(Event& event) {
  // Capturing by reference holds for a queued action because the events passed in are static
  // members, which outlive it.
  OnMainThread([&event] { event.RaiseEach({}); });
}

// Needs _adMediation to be set, as it is dereferenced unchecked. The subscriptions stay in
// s_strategySubscriptions until ResetForTesting clears them; a second run would raise every event
// twice, which the guard in InitAdManager prevents.
void VelmoAdService::SubscribeToStrategy() {
  auto& strategy = *_adMediation;
  auto& subs = s_strategySubscriptions;
  subs.push_back(strategy.AdMobInitialized().Add(
      [] {
        // Both steps share one action, so the game's handlers have run before the app-open ads are
        // initialized.
        OnMainThread([] {
          s_onAdMobInitialized.RaiseEach({});
          InitializeAppOpenAdManager();
        });
      },
      "VelmoAdService.OnAdMobInitialized"));
  subs.push_back(strategy.BannerAdShown().Add([] { RaiseOnMain(s_bannerAdShown); }, "VelmoAdService.BannerAdShown"));
  subs.push_back(strategy.BannerAdHidden().Add([] { RaiseOnMain(s_bannerAdHidden); }, "VelmoAdService.BannerAdHidden"));
  subs.push_back(strategy.InterstitialAdClosed().Add([] { RaiseOnMain(s_onInterstitialAdClosed); },
                                                     "VelmoAdService.OnInterstitialAdClosed"));
  subs.push_back(
      strategy.RewardedAdLoaded().Add([] { RaiseOnMain(s_onRewardedAdLoaded); }, "VelmoAdService.OnRewardedAdLoaded"));
  subs.push_back(strategy.BannerAdClicked().Add(
      [] {
        OnMainThread([] {
          // Leaving for the advertiser's page must not bring an app-open ad on return.
          AppOpenAdAdapter::SetSafeExit(0.1f);
          s_bannerAdClicked.RaiseEach({});
        });
      },
      "VelmoAdService.BannerAdClicked"));
  subs.push_back(strategy.AdMobAdPaid().Add(
      [](AdService::Core::VelmoAdType adType, const std::string& adUnitId, const adnetwork::AdValue& value,
         const adnetwork::ResponseInfo* info) {
        // The action may run after this handler has returned, so it carries a copy of the response
        // info instead of the pointer; a null stays null for the subscribers.
        std::optional<adnetwork::ResponseInfo> kept;
        if (info) kept = *info;
        OnMainThread([adType, adUnitId, value, kept] {
          s_onAdMobAdRevenuePaid.RaiseEach(engine::LogSubscriberFailure("OnAdMobAdRevenuePaid handler failed: "), adType,
                                           adUnitId, value, kept ? &*kept : nullptr);
        });
      },
      "VelmoAdService.OnAdMobAdRevenuePaid"));
  // The cast gives null for a strategy of another type, which then simply has no such revenue
  // event to pass on.
  if (auto* max = dynamic_cast<AdService::Mediation::MaxAdmobAdMediation*>(_adMediation)) {
    subs.push_back(max->MaxAdRevenuePaid().Add(
        [](const admediation::AdInfo& adInfo) {
          OnMainThread([adInfo] {
            s_onMaxAdRevenuePaid.RaiseEach(engine::LogSubscriberFailure("OnMaxAdRevenuePaid handler failed: "), adInfo);
          });
        },
        "VelmoAdService.OnMaxAdRevenuePaid"));
  }
}

void VelmoAdService::InitializeAppOpenAdManager() {
  auto& config = VelmoAdServiceConfig::CreateInstance();
  AppOpenAdAdapter::Init(config.AppOpenAdShouldShowGetter, config.AppOpenAdShouldShowOnStartGetter,
                         config.AppOpenAdShouldShowOnResumeGetter, config.AppOpenAdSonStartShowIntervalInHoursGetter,
                         config.AppOpenAdOnResumeShowIntervalInSecondGetter,
                         config.AppOpenAdSafeExistIntervalInSecondGetter, config.AppOpenAdSLogFirebaseEventAction);
}

void VelmoAdService::ShowBanner() {
  if (_adMediation)
    _adMediation->ShowBanner();
  else
    WarnAdSdkNotInitialized(kBanner);
}

void VelmoAdService::HideBanner() {
  if (_adMediation) _adMediation->HideBanner();
}

void VelmoAdService::DestroyBanner() {
  if (_adMediation) _adMediation->DestroyBanner();
}

bool VelmoAdService::IsInterstitialAdReady() { return _adMediation && _adMediation->IsInterstitialAdReady(); }
bool VelmoAdService::IsRewardedAdReady() { return _adMediation && _adMediation->IsRewardedAdReady(); }
bool VelmoAdService::IsBannerViewVisible() { return _adMediation && _adMediation->IsBannerViewVisible(); }
bool VelmoAdService::ShouldDisplayBannerView() { return _adMediation && _adMediation->ShouldDisplayBannerView(); }
// Unlike IsInterstitialAdReady, this tells "no strategy" (no value) from "not loaded" (false).
std::optional<bool> VelmoAdService::IsInterstitialLoadedForQa() {
  return _adMediation ? _adMediation->IsInterstitialLoadedForQa() : std::nullopt;
}

std::optional<std::string> VelmoAdService::MediationName() {
  if (!_adMediation) return std::nullopt;
  if (dynamic_cast<AdService::Mediation::MaxAdmobAdMediation*>(_adMediation)) return "MaxAdmobAdMediation";
  if (dynamic_cast<AdService::Mediation::AdmobOnlyAdMediation*>(_adMediation)) return "AdmobOnlyAdMediation";
  // For a strategy of neither type the name comes from the run-time type; its spelling depends on
  // the compiler, so it suits logs but not comparisons.
  return std::string(typeid(*_adMediation).name());
}

void VelmoAdService::WarnAdSdkNotInitialized(const std::string& adType) {
  engine::EngineLog::Warning("[VelmoSdkCheck] AdService show: adType=" + adType + " shown=False reason=" +
                             (_deferredAdSettings ? "waiting_for_consent" : "ad_sdks_not_initialized"));
}

// The reason stays empty when nothing is known to block the show. With a strategy present but no
// rewarded ad ready, a rewarded request is logged with "not_loaded"; the request itself still goes
// on to the strategy.
void VelmoAdService::LogShowRequested(AdKind kind) {
  if (!Test::LogDeliveryService::LogDeliveryServiceEnabled) return;
  std::optional<std::string> reason;
  if (!_adMediation)
    reason = _deferredAdSettings ? "waiting_for_consent" : "not_initialized";
  else if (kind == AdKind::Interstitial)
    reason = _adMediation->GetInterstitialBlockReason();
  else if (!_adMediation->IsRewardedAdReady())
    reason = "not_loaded";
  Test::VelmoLoggingCollector::LogAdShowRequested(MediationName(), AdTypeName(kind), reason);
}

void VelmoAdService::LogShowResult(const std::string& adType, bool shown) {
  if (!Test::LogDeliveryService::LogDeliveryServiceEnabled) return;
  Test::VelmoLoggingCollector::LogAdShowResult(MediationName(), adType, shown);
}

// Claims are numbered from 1, so 0 is free to mean "nobody". If a first show takes claim 1 and a
// second begins before its release, the second draws 2, finds 1 in place and gets 0, which makes
// its own release do nothing. The show after the release draws 3 and owns the status.
std::uint64_t VelmoAdService::ClaimWatching() {
  std::uint64_t claim = s_nextClaim.fetch_add(1);
  std::uint64_t none = 0;
  if (!s_watchingClaim.compare_exchange_strong(none, claim)) return 0;
  AppOpenAdAdapter::SetWatchingAdsStatus(true);
  return claim;
}

void VelmoAdService::ReleaseWatching(std::uint64_t claim) {
  if (claim == 0) return;
  std::uint64_t expected = claim;
  // Clears the status only if this claim still holds it, so a late release cannot switch it off
  // under a newer show.
  if (s_watchingClaim.compare_exchange_strong(expected, 0)) AppOpenAdAdapter::SetWatchingAdsStatus(false);
}

// Polls the strategy: each check that still finds a show in flight arms the next timer, so the
// status can stay on for about 100 ms after the close. It needs the current main loop for that.
void VelmoAdService::ReleaseWatchingOnceClosed(std::uint64_t claim) {
  if (claim == 0) return;
  if (_adMediation && _adMediation->IsShowInFlight()) {
    // Answered while its ad is still up (a reward comes before the close): app-open ads stay off
    // until the player has closed it.
    engine::MainLoop::Current().AddTimer(
        std::chrono::milliseconds(100), engine::TimeBase::Real, [claim] { ReleaseWatchingOnceClosed(claim); },
        engine::Activity::Background);
    return;
  }
  ReleaseWatching(claim);
}

// The claim goes first, so when the strategy is idle again, a callback that starts the next show
// can already claim the status for it.
void VelmoAdService::FinishShow(AdKind kind, std::uint64_t claim, bool shown, const ShowCallback& callback) {
  ReleaseWatchingOnceClosed(claim);
  LogShowResult(AdTypeName(kind), shown);
  if (callback) callback(shown);
}

// Without a strategy the callback gets false before this returns. Otherwise the answer comes
// whenever the strategy calls done.
void VelmoAdService::Show(AdKind kind, ShowCallback callback) {
  LogShowRequested(kind);
  if (!_adMediation) {
    WarnAdSdkNotInitialized(AdTypeName(kind));
    LogShowResult(AdTypeName(kind), false);
    if (callback) callback(false);
    return;
  }
  // Claimed before the strategy is asked, so the watching status is already on when the ad
  // appears.
  auto claim = ClaimWatching();
  // The strategy may answer on any thread, so the whole end of the show is moved to the main
  // thread. The claim travels along by value, which ties the release to this very request.
  auto done = [kind, claim, callback = std::move(callback)](bool shown) {
    OnMainThread([kind, claim, callback, shown] { FinishShow(kind, claim, shown, callback); });
  };
  if (kind == AdKind::Interstitial)
    _adMediation->ShowInterstitial(std::move(done));
  else
    _adMediation->ShowRewardedAd(std::move(done));
}

void VelmoAdService::ShowInterstitial(ShowCallback callback) { Show(AdKind::Interstitial, std::move(callback)); }
void VelmoAdService::ShowRewardedAd(ShowCallback callback) { Show(AdKind::Rewarded, std::move(callback)); }

// The awaiting twin of Show. The callback is a by-value parameter, so it lives in the coroutine's
// frame across the await, and it is called before the task completes. FinishShow follows the await
// directly, without the OnMainThread step that Show takes.
engine::Task<bool> VelmoAdService::ShowAsync(AdKind kind, ShowCallback callback) {
  LogShowRequested(kind);
  if (!_adMediation) {
    WarnAdSdkNotInitialized(AdTypeName(kind));
    LogShowResult(AdTypeName(kind), false);
    if (callback) callback(false);
    co_return false;
  }
  auto claim = ClaimWatching();
  // Keeps the error past the catch block, so success and failure share the one FinishShow call
  // below.
  std::exception_ptr failure;
  bool shown = false;
  try {
    // A named task: g++ 12 may destroy a temporary in a co_await twice.
    auto show = kind == AdKind::Interstitial ? _adMediation->ShowInterstitialAsync() : _adMediation->ShowRewardedAdAsync();
    shown = co_await std::move(show);
  } catch (...) {
    failure = std::current_exception();
  }
  // A failed show still ends the watching and answers the game, then fails as the strategy did.
  FinishShow(kind, claim, failure ? false : shown, callback);
  // The game hears of a failed show twice: false through the callback, then the exception through
  // the task.
  if (failure) std::rethrow_exception(failure);
  co_return shown;
}

engine::Task<bool> VelmoAdService::ShowInterstitialAsync(ShowCallback callback) {
  return ShowAsync(AdKind::Interstitial, std::move(callback));
}
engine::Task<bool> VelmoAdService::ShowRewardedAdAsync(ShowCallback callback) {
  return ShowAsync(AdKind::Rewarded, std::move(callback));
}

// Drops the pointer to the strategy without disposing of it.
void VelmoAdService::ResetForTesting() {
  if (s_consentHandler) VelmoConsentState::OnConsentKnown().Remove(s_consentHandler);
  s_consentHandler = 0;
  s_strategySubscriptions.clear();
  _adMediation = nullptr;
  _deferredAdSettings.reset();
  // s_nextClaim is left running on purpose of uniqueness: a timer from before the reset holds an
  // old number, which can never match a newer claim.
  s_watchingClaim = 0;
  // A new plain event has to be added to this list, or its subscribers survive the reset. The two
  // revenue lists have other types and are cleared separately.
  for (auto* event : {&s_bannerAdShown, &s_bannerAdHidden, &s_bannerAdClicked, &s_onRewardedAdLoaded,
                      &s_onInterstitialAdClosed, &s_onAdMobInitialized})
    event->Clear();
  s_onMaxAdRevenuePaid.Clear();
  s_onAdMobAdRevenuePaid.Clear();
}

}  // namespace Velmo
