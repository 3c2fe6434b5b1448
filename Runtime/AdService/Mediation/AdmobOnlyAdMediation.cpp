/*
 * Serves banners, interstitials and rewarded ads from two AdMob adapters, trying the preload
 * adapter before the backfill one. Init stores the settings and getters, subscribes to the preload
 * adapter and starts it; its initialized notice then creates and starts the backfill adapter.
 * Full-screen requests pass the in-flight test, and interstitials also the interval rules, before
 * an adapter that reports an ad ready is asked to show it. The answer comes back through
 * FinishShow, which frees the slot for the next show. Paid notices from both adapters end in one
 * handler that tracks the revenue and passes the notice on.
 */
#include "Runtime/AdService/Mediation/AdmobOnlyAdMediation.h"

#include <exception>

#include "Runtime/AdService/Core/VelmoAdSettings.h"
#include "Runtime/Test/LogConstants.h"
#include "Runtime/Test/VelmoLoggingCollector.h"
#include "Runtime/Utilities/ThreadDispatcher.h"
#include "platform/engine/EngineLog.h"
#include "platform/engine/TaskCompletionSource.h"

namespace Velmo::AdService::Mediation {

namespace {
using Adapters::AdMob::AdMobAdAdapter;
using Adapters::AdMob::AdMobBackfillAdAdapter;
using RewardedResult = Core::AbstractAdMediation::RewardedAdResult;
using engine::EngineLog;

// An absent getter counts as permission, so a game that sets none gets its ads loaded and shown.
bool Allows(const Core::AbstractAdMediation::BoolGetter& getter) { return !getter || getter(); }
// Keeps "no getter" apart from an answer of false; InitAdMobBackfill turns the empty value into
// true, which gives the same outcome as Allows.
std::optional<bool> Ask(const Core::AbstractAdMediation::BoolGetter& getter) {
  if (!getter) return std::nullopt;
  return getter();
}
// Cancelled counts as watched too: the player has already sat in front of an ad, so ShowRewardedAd
// must not follow it with a second one.
bool Watched(RewardedResult result) { return result == RewardedResult::Rewarded || result == RewardedResult::Cancelled; }

// The task of a show whose answer is handed to the main thread first, so that it always
// completes there and a frame after the callback.
struct DispatchedAnswer {
  std::shared_ptr<engine::TaskCompletionSource<bool>> source = std::make_shared<engine::TaskCompletionSource<bool>>();
  std::function<void(bool)> Callback() const {
    // Captures the shared source by value, because the DispatchedAnswer is a local of the async
    // methods and is gone by the time a show ends.
    return [source = source](bool value) {
      Utilities::ThreadDispatcher::AddAction([source, value] { source->TrySetResult(value); });
    };
  }
  // Static with the source as a by-value parameter, so the coroutine frame owns its own reference.
  // A non-static member coroutine would keep a pointer to the caller's local instead.
  static engine::Task<bool> Awaited(std::shared_ptr<engine::TaskCompletionSource<bool>> source) {
    co_return co_await source->GetTask();
  }
};
}  // namespace

AdmobOnlyAdMediation& AdmobOnlyAdMediation::Instance() {
  // The constructor is private, so std::make_unique could not reach it; creation is lazy and takes
  // no lock, which relies on main-thread use.
  if (!_instance) _instance.reset(new AdmobOnlyAdMediation());
  return *_instance;
}

// References obtained earlier from Instance() dangle after this; the next Instance() call builds a
// fresh object that needs its own Init.
void AdmobOnlyAdMediation::ResetForTesting() { _instance.reset(); }

bool AdmobOnlyAdMediation::CanUseAdMobPreload() const {
  return AbstractAdMediation::VelmoAdSettings() && _adMobAdAdapter;
}
bool AdmobOnlyAdMediation::CanUseAdMobBackfill() const {
  return AbstractAdMediation::VelmoAdSettings() && _adMobBackfillAdAdapter;
}

// ---- Start-up -------------------------------------------------------------------------------

void AdmobOnlyAdMediation::Init(std::shared_ptr<const Core::VelmoAdSettings> velmoAdSettings,
                                BannerPosition bannerPosition, std::optional<engine::UiColor>,
                                BoolGetter shouldLoadBannerViewGetter, BoolGetter shouldShowBannerViewGetter,
                                BoolGetter shouldLoadInterstitialGetter, BoolGetter shouldShowInterstitialGetter,
                                IntervalGetter interstitialShowIntervalGetter, std::function<void(bool)>, bool) {
  SetVelmoAdSettings(std::move(velmoAdSettings));
  _shouldLoadBannerViewGetter = std::move(shouldLoadBannerViewGetter);
  _shouldShowBannerViewGetter = std::move(shouldShowBannerViewGetter);
  _interstitialRules.SetGetters(std::move(shouldLoadInterstitialGetter), std::move(shouldShowInterstitialGetter),
                                std::move(interstitialShowIntervalGetter));
  // Asked through the members, since the parameters were moved from just above and must not be
  // called any more.
  const bool loadBanners = Allows(_shouldLoadBannerViewGetter);
  const bool loadInterstitials = Allows(_interstitialRules.ShouldLoadGetter());

  _adMobAdAdapter = std::make_unique<AdMobAdAdapter>();
  auto& preload = *_adMobAdAdapter;
  // Builds a callback from a pointer to an event accessor; the accessor is called on this object
  // at each notice, not when subscribing.
  auto raise = [this](Event& (AbstractAdMediation::*event)()) {
    return [this, event] { Raise((this->*event)()); };
  };
  auto paid = [this](Core::VelmoAdType type, const std::string& unit, const adnetwork::AdValue& value,
                     const adnetwork::ResponseInfo* info) { OnAdMobAdPaid(type, unit, value, info); };
  // The callbacks capture this, so the handles are kept in subscriptions_. It is the last member
  // declared and therefore destroyed first, while the adapters still exist.
  subscriptions_.push_back(preload.Initialized().Add([this] { OnAdMobInitialized(); }, "AdmobOnlyAdMediation.OnAdMobInitialized"));
  subscriptions_.push_back(preload.BannerViewLoaded().Add([this] { OnPreloadBannerAdLoaded(); },
                                                          "AdmobOnlyAdMediation.OnPreloadBannerAdLoaded"));
  subscriptions_.push_back(preload.BannerViewLoadFailed().Add(raise(&AbstractAdMediation::AnyBannerAdLoadFailed),
                                                              "AdmobOnlyAdMediation.OnAnyBannerLoadFailed"));
  // A second subscription to the same notice: one failed load raises both the general banner
  // failure above and the AdMob-specific one.
  subscriptions_.push_back(preload.BannerViewLoadFailed().Add(
      [this] {
        if (CanUseAdMobPreload()) Raise(AdMobBannerAdLoadFailed());
      },
      "AdmobOnlyAdMediation.OnBannerLoadFailedAdMob"));
  subscriptions_.push_back(preload.BannerViewShown().Add(raise(&AbstractAdMediation::BannerAdShown),
                                                         "AdmobOnlyAdMediation.OnBannerAdShown"));
  subscriptions_.push_back(preload.BannerViewClicked().Add(raise(&AbstractAdMediation::BannerAdClicked),
                                                           "AdmobOnlyAdMediation.OnBannerAdClicked"));
  subscriptions_.push_back(preload.RewardedAdLoaded().Add(raise(&AbstractAdMediation::RewardedAdLoaded),
                                                          "AdmobOnlyAdMediation.OnRewardedAdLoaded"));
  subscriptions_.push_back(preload.BannerViewAdPaid().Add(paid, "AdmobOnlyAdMediation.OnAdMobAdPaid"));
  subscriptions_.push_back(preload.InterstitialAdPaid().Add(paid, "AdmobOnlyAdMediation.OnAdMobAdPaid"));
  subscriptions_.push_back(preload.RewardedAdPaid().Add(paid, "AdmobOnlyAdMediation.OnAdMobAdPaid"));

  EngineLog::Info("AdManager: _adMobMediationManager (Preload) Initializing...");
  // Comes after all the subscriptions, so a notice the adapter raises while starting already finds
  // its handlers.
  preload.Init(ToNetworkPosition(bannerPosition), loadBanners, loadInterstitials);
}

void AdmobOnlyAdMediation::OnAdMobInitialized() {
  Raise(AdMobInitialized());
  // The getters are asked again rather than reusing the answers from Init, so a game that changed
  // its mind while the network was starting is heeded for the backfill adapter.
  const auto loadBanners = Ask(_shouldLoadBannerViewGetter);
  const auto loadInterstitials = Ask(_interstitialRules.ShouldLoadGetter());
  InitAdMobBackfill(BannerPosition::BottomCenter, loadBanners, loadInterstitials);
  Test::VelmoLoggingCollector::LogSdkInitSuccess(Test::LogConstants::SdkType::AdMob);
}

void AdmobOnlyAdMediation::InitAdMobBackfill(BannerPosition position, std::optional<bool> loadBanners,
                                             std::optional<bool> loadInterstitials) {
  _adMobBackfillAdAdapter = std::make_shared<AdMobBackfillAdAdapter>();
  auto& backfill = *_adMobBackfillAdAdapter;
  auto paid = [this](Core::VelmoAdType type, const std::string& unit, const adnetwork::AdValue& value,
                     const adnetwork::ResponseInfo* info) { OnAdMobAdPaid(type, unit, value, info); };
  subscriptions_.push_back(backfill.RewardedAdLoaded().Add([this] { Raise(RewardedAdLoaded()); },
                                                           "AdmobOnlyAdMediation.OnRewardedAdLoaded"));
  subscriptions_.push_back(backfill.InterstitialAdPaid().Add(paid, "AdmobOnlyAdMediation.OnAdMobAdPaid"));
  subscriptions_.push_back(backfill.RewardedAdPaid().Add(paid, "AdmobOnlyAdMediation.OnAdMobAdPaid"));
  EngineLog::Info("AdManager: _adMobBackfillManager (Backfill) Initializing...");
  // The preload adapter has already started the network, hence the variant without that step. With
  // no getter the empty value becomes true and loading goes ahead; a getter that answered false
  // stays false.
  backfill.InitWithoutMobileAdsInitialization(ToNetworkPosition(position), loadBanners.value_or(true),
                                              loadInterstitials.value_or(true));
}

// ---- Banner ---------------------------------------------------------------------------------

void AdmobOnlyAdMediation::ShowBanner() {
  if (!Allows(_shouldLoadBannerViewGetter) || !Allows(_shouldShowBannerViewGetter)) return;
  if (IsBannerViewVisible() || ShouldDisplayBannerView()) return;
  // The wish is recorded before the attempt and stays set if the attempt fails, which lets
  // OnPreloadBannerAdLoaded show the banner once a load arrives.
  SetShouldDisplayBannerView(true);
  SetIsBannerViewVisible(CanUseAdMobPreload() && _adMobAdAdapter->TryShowBannerView());
}

void AdmobOnlyAdMediation::HideBanner() {
  if (CanUseAdMobPreload()) _adMobAdAdapter->HideBannerView();
  SetIsBannerViewVisible(false);
  // Clearing the wish keeps a load that finishes later from bringing the banner back; it is done
  // before the event, so listeners see the settled state.
  SetShouldDisplayBannerView(false);
  Raise(BannerAdHidden());
}

void AdmobOnlyAdMediation::DestroyBanner() {
  if (CanUseAdMobPreload()) _adMobAdAdapter->DestroyBannerView();
  SetIsBannerViewVisible(false);
  SetShouldDisplayBannerView(false);
}

void AdmobOnlyAdMediation::OnPreloadBannerAdLoaded() {
  // Asks the adapter itself whether the banner is up, so a reload of a visible banner does not
  // trigger another show.
  if (ShouldDisplayBannerView() && !_adMobAdAdapter->IsBannerViewVisible()) _adMobAdAdapter->TryShowBannerView();
}

// ---- Interstitial rules ---------------------------------------------------------------------

bool AdmobOnlyAdMediation::IsInterstitialLoaded() const {
  return (CanUseAdMobPreload() && _adMobAdAdapter->IsInterstitialReady()) ||
         (CanUseAdMobBackfill() && _adMobBackfillAdAdapter->IsInterstitialReady());
}

bool AdmobOnlyAdMediation::ShouldShowInterstitial() const { return _interstitialRules.ShouldShow(); }

// Readiness says what a show would do: none while an ad of ours is still up.
bool AdmobOnlyAdMediation::IsInterstitialAdReady() const {
  return !IsShowInFlight() && ShouldShowInterstitial() && IsInterstitialLoaded();
}

std::optional<std::string> AdmobOnlyAdMediation::GetInterstitialBlockReason() const {
  return _interstitialRules.BlockReason([this] { return IsInterstitialLoaded(); });
}

void AdmobOnlyAdMediation::ResetInterstitialShownTime() { _interstitialRules.StartCooldown(); }

bool AdmobOnlyAdMediation::IsRewardedAdReady() const {
  // Rewarded ads have no interval or cooldown; a show in flight and the adapters' readiness are
  // the only conditions.
  if (IsShowInFlight()) return false;
  return (CanUseAdMobPreload() && _adMobAdAdapter->IsRewardedReady()) ||
         (CanUseAdMobBackfill() && _adMobBackfillAdAdapter->IsRewardedReady());
}

// ---- Shows ----------------------------------------------------------------------------------

bool AdmobOnlyAdMediation::IsShowInFlight() const {
  // The flag covers a show until its answer; the adapter tests cover an ad that stays on screen
  // after it, such as a rewarded ad already answered at its reward.
  return _showInFlight || (_adMobAdAdapter && _adMobAdAdapter->IsShowingFullScreenAd()) ||
         (_adMobBackfillAdAdapter && _adMobBackfillAdAdapter->IsShowingFullScreenAd());
}

void AdmobOnlyAdMediation::FinishShow(const std::function<void(bool)>& onComplete, bool result) {
  // Cleared before the callback, so that the flag alone does not refuse a new show requested from
  // inside it.
  _showInFlight = false;
  if (onComplete) onComplete(result);
}

void AdmobOnlyAdMediation::ShowInterstitial(std::function<void(bool)> onComplete) {
  // One show at a time: the first caller keeps its answer.
  if (IsShowInFlight() || !ShouldShowInterstitial()) {
    if (onComplete) onComplete(false);
    return;
  }
  // Only a shown ad starts the cooldown and raises the closed event; a failed one leaves the
  // player's interval untouched. The flag is still set during that event, so a listener asking for
  // another show there is answered false.
  auto result = [this, onComplete](bool shown) {
    if (shown) {
      _interstitialRules.StartCooldown();
      Raise(InterstitialAdClosed());
    }
    FinishShow(onComplete, shown);
  };
  if (CanUseAdMobPreload() && _adMobAdAdapter->IsInterstitialReady()) {
    // Set before the adapter call: if the adapter answered before returning, setting it afterwards
    // would leave the flag on and block later shows.
    _showInFlight = true;
    _adMobAdAdapter->PollAndShowInterstitialAd(result);
  } else if (CanUseAdMobBackfill() && _adMobBackfillAdAdapter->IsInterstitialReady()) {
    _showInFlight = true;
    _adMobBackfillAdAdapter->ShowInterstitial(result);
  } else if (onComplete) {
    onComplete(false);
  }
}

void AdmobOnlyAdMediation::ShowRewardedAd(std::function<void(bool)> onComplete) {
  if (IsShowInFlight()) {
    if (onComplete) onComplete(false);
    return;
  }
  // Only Rewarded becomes true; Cancelled and the other results reach the caller as false.
  auto finish = [this, onComplete](RewardedResult result) { FinishShow(onComplete, result == RewardedResult::Rewarded); };
  if (CanUseAdMobPreload() && _adMobAdAdapter->IsRewardedReady()) {
    _showInFlight = true;
    _adMobAdAdapter->PollAndShowRewardedAd([this, finish](RewardedResult result) {
      // The fallback only to a backfill ad that is ready, and never after a watched ad.
      if (!Watched(result) && CanUseAdMobBackfill() && _adMobBackfillAdAdapter->IsRewardedReady()) {
        // The flag is still set from the preload attempt, so no other request slips in between the
        // two ads, and the caller gets one answer, from the backfill ad.
        _adMobBackfillAdAdapter->ShowRewardedAd(finish);
        return;
      }
      finish(result);
    });
  } else if (CanUseAdMobBackfill() && _adMobBackfillAdAdapter->IsRewardedReady()) {
    _showInFlight = true;
    _adMobBackfillAdAdapter->ShowRewardedAd(finish);
  } else if (onComplete) {
    onComplete(false);
  }
}

engine::Task<bool> AdmobOnlyAdMediation::ShowInterstitialAsync() {
  DispatchedAnswer answer;
  // A refused show calls the callback before this returns; the shared source keeps that answer for
  // the task made next.
  ShowInterstitial(answer.Callback());
  return DispatchedAnswer::Awaited(answer.source);
}

engine::Task<bool> AdmobOnlyAdMediation::ShowRewardedAdAsync() {
  DispatchedAnswer answer;
  ShowRewardedAd(answer.Callback());
  return DispatchedAnswer::Awaited(answer.source);
}

// ---- Revenue --------------------------------------------------------------------------------

void AdmobOnlyAdMediation::OnAdMobAdPaid(Core::VelmoAdType adType, const std::string& adUnitId,
                                         const adnetwork::AdValue& adValue, const adnetwork::ResponseInfo* responseInfo) {
  // A failure in attribution is caught and logged here so that listeners still receive the paid
  // event below.
  try {
    TrackAdMobAdRevenue(adValue);
  } catch (...) {
    EngineLog::Warning("AdmobOnlyAdMediation --> OnAdMobAdPaid() --> the ad revenue could not be sent to attribution.");
  }
  Raise(AdMobAdPaid(), adType, adUnitId, adValue, responseInfo);
}

}  // namespace Velmo::AdService::Mediation
