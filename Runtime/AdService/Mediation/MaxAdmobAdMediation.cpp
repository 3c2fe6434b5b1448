/*
 * Runs banners, interstitials and rewarded ads over two adapters, asking MAX first and AdMob when
 * MAX cannot deliver. Init stores the game's getters, builds the adapters the settings switch on
 * and subscribes to their events, which then drive the banner swaps, the cooldown and the revenue
 * reports. A full-screen request passes the in-flight check, sets one shared flag, goes to an
 * adapter, and ends in FinishShow, which clears the flag and answers the caller. Init has to run
 * before an ad can show, because the show paths need both the settings and an adapter.
 */
#include "Runtime/AdService/Mediation/MaxAdmobAdMediation.h"

#include <exception>

#include "Runtime/AdService/Analytics/AdAnalyticsCollector.h"
#include "Runtime/AdService/Adapters/Max/MaxAdapterFactory.h"
#include "Runtime/AdService/Core/VelmoAdSettings.h"
#include "Runtime/FirebaseService/VelmoFirebaseService.h"
#include "platform/admediation/MaxSdkCallbacks.h"
#include "platform/analytics/Parameter.h"
#include "platform/engine/EngineLog.h"
#include "platform/engine/TaskCompletionSource.h"

namespace Velmo::AdService::Mediation {

namespace {
using Adapters::AdMob::AdMobBackfillAdAdapter;
using Adapters::Max::MaxAdAdapter;
using RewardedResult = Core::AbstractAdMediation::RewardedAdResult;
using engine::EngineLog;

// A getter that was not supplied counts as permission, so only a getter that answers false blocks.
bool Allows(const Core::AbstractAdMediation::BoolGetter& getter) { return !getter || getter(); }

std::optional<admediation::Color> ToMediationColor(const std::optional<engine::UiColor>& color) {
  if (!color) return std::nullopt;
  return admediation::Color{color->r, color->g, color->b, color->a};
}

std::string InfoText(const admediation::AdInfo& info) {
  // Used for the log line only. std::to_string prints six decimals, so a revenue of 0.0000004
  // reads as 0.000000 here while the reports get the exact number.
  return "{AdUnitIdentifier: " + info.adUnitIdentifier.value_or("") + ", AdFormat: " + info.adFormat.value_or("") +
         ", NetworkName: " + info.networkName.value_or("") + ", Revenue: " + std::to_string(info.revenue) + "}";
}

engine::Task<bool> Completed(std::shared_ptr<engine::TaskCompletionSource<bool>> source) {
  // Taking the shared pointer by value puts a copy in the coroutine frame, so the source lives
  // until its result has been read, even after the show callback has let go of its own copy.
  co_return co_await source->GetTask();
}
}  // namespace

MaxAdmobAdMediation& MaxAdmobAdMediation::Instance() {
  // Created on first use and without a lock, which relies on callers staying on the main thread.
  if (!_instance) _instance.reset(new MaxAdmobAdMediation());
  return *_instance;
}

void MaxAdmobAdMediation::ResetForTesting() { _instance.reset(); }

// ---- Start-up -------------------------------------------------------------------------------

void MaxAdmobAdMediation::Init(std::shared_ptr<const Core::VelmoAdSettings> velmoAdSettings,
                               BannerPosition bannerPosition, std::optional<engine::UiColor> bannerBackgroundColor,
                               BoolGetter shouldLoadBannerViewGetter, BoolGetter shouldShowBannerViewGetter,
                               BoolGetter shouldLoadInterstitialGetter, BoolGetter shouldShowInterstitialGetter,
                               IntervalGetter interstitialShowIntervalGetter,
                               std::function<void(bool)> audioMuteStateSetter, bool cmpDoNotSell) {
  // The settings and getters are stored before the null check below. With null settings no adapter
  // is created, so CanUseMax and CanUseAdMob stay false and show requests are answered false.
  SetVelmoAdSettings(velmoAdSettings);
  _shouldLoadBannerViewGetter = std::move(shouldLoadBannerViewGetter);
  _shouldShowBannerViewGetter = std::move(shouldShowBannerViewGetter);
  _interstitialRules.SetGetters(std::move(shouldLoadInterstitialGetter), std::move(shouldShowInterstitialGetter),
                                std::move(interstitialShowIntervalGetter));
  // Both load getters are asked once here, and the same two answers go to both adapters.
  // ShowBanner and the interstitial rules ask the getters again at show time.
  bool loadBanners = Allows(_shouldLoadBannerViewGetter);
  bool loadInterstitials = Allows(_interstitialRules.ShouldLoadGetter());
  if (!velmoAdSettings) return;

  // The backfill adapter starts first; colour, mute and do-not-sell go to MAX only.
  if (velmoAdSettings->IsUseAdMob()) {
    _adMobBackfillAdAdapter = std::make_shared<AdMobBackfillAdAdapter>();
    auto& backfill = *_adMobBackfillAdAdapter;
    // The handlers are attached before backfill.Init runs, so an event raised during Init already
    // finds them. The handles are kept in subscriptions_ because the lambdas capture this.
    subscriptions_.push_back(backfill.Initialized().Add(
        [this] {
          // The switch is read again when the event arrives, so the current settings decide
          // whether it is forwarded, not those passed to Init.
          if (AbstractAdMediation::VelmoAdSettings()->IsUseAdMob()) Raise(AdMobInitialized());
        },
        "MaxAdmobAdMediation.OnADMobBackfillInitialized"));
    subscriptions_.push_back(
        backfill.BannerViewLoaded().Add([this] { OnAdMobBannerAdLoaded(); }, "MaxAdmobAdMediation.OnAdMobBannerAdLoaded"));
    // One failed backfill load raises two events: the general one here without a condition, and
    // the AdMob one below only while AdMob is switched on.
    subscriptions_.push_back(backfill.BannerViewLoadFailed().Add([this] { Raise(AnyBannerAdLoadFailed()); },
                                                                 "MaxAdmobAdMediation.OnAnyBannerLoadFailed"));
    subscriptions_.push_back(backfill.BannerViewLoadFailed().Add(
        [this] {
          if (AbstractAdMediation::VelmoAdSettings()->IsUseAdMob()) Raise(AdMobBannerAdLoadFailed());
        },
        "MaxAdmobAdMediation.OnBannerLoadFailedAdMob"));
    subscriptions_.push_back(
        backfill.BannerViewShown().Add([this] { Raise(BannerAdShown()); }, "MaxAdmobAdMediation.OnBannerAdShown"));
    subscriptions_.push_back(
        backfill.BannerViewClicked().Add([this] { Raise(BannerAdClicked()); }, "MaxAdmobAdMediation.OnBannerAdClicked"));
    subscriptions_.push_back(
        backfill.RewardedAdLoaded().Add([this] { Raise(RewardedAdLoaded()); }, "MaxAdmobAdMediation.OnRewardedAdLoaded"));
    // One handler serves all three ad formats; the ad type argument tells them apart for the
    // subscribers of AdMobAdPaid.
    auto paid = [this](Core::VelmoAdType adType, const std::string& adUnitId, const adnetwork::AdValue& adValue,
                       const adnetwork::ResponseInfo* responseInfo) {
      OnAdMobAdPaid(adType, adUnitId, adValue, responseInfo);
    };
    subscriptions_.push_back(backfill.BannerViewAdPaid().Add(paid, "MaxAdmobAdMediation.OnAdMobAdPaid"));
    subscriptions_.push_back(backfill.InterstitialAdPaid().Add(paid, "MaxAdmobAdMediation.OnAdMobAdPaid"));
    subscriptions_.push_back(backfill.RewardedAdPaid().Add(paid, "MaxAdmobAdMediation.OnAdMobAdPaid"));
    backfill.Init(ToNetworkPosition(bannerPosition), loadBanners, loadInterstitials);
  }

  if (velmoAdSettings->IsUseMax()) {
    _maxAdAdapter = Adapters::Max::MaxAdapterFactory::Create(velmoAdSettings, false);
    auto& max = *_maxAdAdapter;
    subscriptions_.push_back(max.Initialized().Add(
        [this] {
          if (AbstractAdMediation::VelmoAdSettings()->IsUseMax()) Raise(maxAdInitialized_);
        },
        "MaxAdmobAdMediation.OnMaxAdInitialized"));
    subscriptions_.push_back(max.AdRevenuePaid().Add(
        [this](const std::string& adUnitId, const admediation::AdInfo& adInfo) { OnMaxAdRevenuePaid(adUnitId, adInfo); },
        "MaxAdmobAdMediation.OnMaxAdRevenuePaid"));
    subscriptions_.push_back(
        max.BannerAdLoaded().Add([this] { OnMaxBannerAdLoaded(); }, "MaxAdmobAdMediation.OnMaxBannerAdLoaded"));
    subscriptions_.push_back(
        max.BannerAdLoadFailed().Add([this] { Raise(AnyBannerAdLoadFailed()); }, "MaxAdmobAdMediation.OnAnyBannerLoadFailed"));
    subscriptions_.push_back(max.BannerAdLoadFailed().Add(
        [this] {
          if (AbstractAdMediation::VelmoAdSettings()->IsUseMax()) Raise(maxBannerAdLoadFailed_);
        },
        "MaxAdmobAdMediation.OnBannerLoadFailedMax"));
    // A MAX banner coming on screen has two effects, attached separately: this handler takes the
    // backfill banner down, and the next one tells the game that a banner is shown.
    subscriptions_.push_back(
        max.BannerAdShown().Add([this] { OnMaxBannerAdShown(); }, "MaxAdmobAdMediation.OnMaxBannerAdShown"));
    subscriptions_.push_back(
        max.BannerAdShown().Add([this] { Raise(BannerAdShown()); }, "MaxAdmobAdMediation.OnBannerAdShown"));
    subscriptions_.push_back(
        max.BannerAdClicked().Add([this] { Raise(BannerAdClicked()); }, "MaxAdmobAdMediation.OnBannerAdClicked"));
    subscriptions_.push_back(
        max.RewardedAdLoaded().Add([this] { Raise(RewardedAdLoaded()); }, "MaxAdmobAdMediation.OnRewardedAdLoaded"));
    // The closing of a MAX interstitial is taken from the SDK's own callback list, not from the
    // adapter. It starts the cooldown for MAX shows; ShowBackfillInterstitial does the same for
    // AdMob.
    subscriptions_.push_back(admediation::MaxSdkCallbacks::Interstitial().OnAdHiddenEvent.Add(
        [this](const std::string&, const admediation::AdInfo&) { OnInterstitialAdClosed(); },
        "MaxAdmobAdMediation.OnInterstitialAdClosed"));
    // This comes last, after all MAX handlers are attached. The mute setter is moved away here, so
    // it cannot be used again further down.
    max.Init(ToMediationPosition(bannerPosition), loadBanners, loadInterstitials, ToMediationColor(bannerBackgroundColor),
             std::move(audioMuteStateSetter), cmpDoNotSell);
  }
}

bool MaxAdmobAdMediation::CanUseMax() const {
  auto settings = AbstractAdMediation::VelmoAdSettings();
  // True means switched on and created, not started up: HasInit is the one that looks at the
  // initialization state. The show paths call this before they dereference the adapter.
  return settings && settings->IsUseMax() && _maxAdAdapter;
}

bool MaxAdmobAdMediation::CanUseAdMob() const {
  auto settings = AbstractAdMediation::VelmoAdSettings();
  return settings && settings->IsUseAdMob() && _adMobBackfillAdAdapter;
}

bool MaxAdmobAdMediation::HasInit() const {
  auto settings = AbstractAdMediation::VelmoAdSettings();
  // A network that is switched off is not waited for: with MAX on and AdMob off, only the MAX
  // state counts. Without settings both networks are required, so the answer is false until both
  // adapters exist and are initialized.
  if ((!settings || settings->IsUseMax()) &&
      (!_maxAdAdapter || _maxAdAdapter->InitializationState() != InitState::Initialized))
    return false;
  if ((!settings || settings->IsUseAdMob()) &&
      (!_adMobBackfillAdAdapter || _adMobBackfillAdAdapter->InitializationState() != InitState::Initialized))
    return false;
  return true;
}

std::string MaxAdmobAdMediation::BannerAdUnitIdForAmazon() {
  // Instance() creates the strategy if there is none yet, so this can be asked before Init and
  // then gives the empty text. The two getters below work the same way.
  auto& max = Instance()._maxAdAdapter;
  return max ? max->BannerAdUnitIdForAmazon() : std::string();
}
std::string MaxAdmobAdMediation::InterstitialAdUnitIdForAmazon() {
  auto& max = Instance()._maxAdAdapter;
  return max ? max->InterstitialAdUnitIdForAmazon() : std::string();
}
std::string MaxAdmobAdMediation::RewardedAdUnitIdForAmazon() {
  auto& max = Instance()._maxAdAdapter;
  return max ? max->RewardedAdUnitIdForAmazon() : std::string();
}

// ---- Banner ---------------------------------------------------------------------------------

void MaxAdmobAdMediation::ShowBanner() {
  if (_shouldLoadBannerViewGetter && !_shouldLoadBannerViewGetter()) return;
  if (_shouldShowBannerViewGetter && !_shouldShowBannerViewGetter()) return;
  // A request that is still waiting for a banner to load counts as well, so repeated calls do not
  // ask the adapters again. HideBanner and DestroyBanner clear both flags and so allow the next
  // request.
  if (IsBannerViewVisible() || ShouldDisplayBannerView()) return;
  // The wish is recorded before an adapter is tried. If neither has a banner yet, the loaded
  // handlers see this flag and show the banner when it arrives.
  SetShouldDisplayBannerView(true);
  bool shown = CanUseMax() && _maxAdAdapter->TryShowBanner();
  if (!shown && CanUseAdMob()) shown = _adMobBackfillAdAdapter->TryShowBannerView();
  SetIsBannerViewVisible(shown);
}

void MaxAdmobAdMediation::OnMaxBannerAdLoaded() {
  auto settings = AbstractAdMediation::VelmoAdSettings();
  // A banner that loads while none is wanted stays hidden; ShowBanner can bring it up later.
  if (!settings->IsUseMax() || !ShouldDisplayBannerView()) return;
  if (!_maxAdAdapter->IsBannerAdVisible) _maxAdAdapter->TryShowBanner();
  // MAX takes precedence: a backfill banner that filled the gap is removed once MAX has loaded
  // one, so that two banners do not overlap.
  if (settings->IsUseAdMob() && _adMobBackfillAdAdapter && _adMobBackfillAdAdapter->IsBannerViewVisible)
    _adMobBackfillAdAdapter->HideBannerView();
}

void MaxAdmobAdMediation::OnAdMobBannerAdLoaded() {
  auto settings = AbstractAdMediation::VelmoAdSettings();
  if (!ShouldDisplayBannerView() || !settings->IsUseAdMob()) return;
  if (_adMobBackfillAdAdapter->IsBannerViewVisible) return;
  // The backfill banner only fills a gap, so a visible MAX banner keeps its place. If MAX loads
  // later, OnMaxBannerAdLoaded swaps the two.
  if (settings->IsUseMax() && _maxAdAdapter && _maxAdAdapter->IsBannerAdVisible) return;
  _adMobBackfillAdAdapter->TryShowBannerView();
}

void MaxAdmobAdMediation::OnMaxBannerAdShown() {
  auto settings = AbstractAdMediation::VelmoAdSettings();
  if (settings->IsUseMax() && settings->IsUseAdMob() && _adMobBackfillAdAdapter) _adMobBackfillAdAdapter->HideBannerView();
}

void MaxAdmobAdMediation::HideBanner() {
  // Both adapters are told, whichever one has the banner. Clearing the wish as well matters,
  // because otherwise the next loaded event would bring the banner back.
  if (CanUseMax()) _maxAdAdapter->HideBanner();
  if (CanUseAdMob()) _adMobBackfillAdAdapter->HideBannerView();
  SetIsBannerViewVisible(false);
  SetShouldDisplayBannerView(false);
  Raise(BannerAdHidden());
}

void MaxAdmobAdMediation::DestroyBanner() {
  if (CanUseMax()) _maxAdAdapter->DestroyBanner();
  if (CanUseAdMob()) _adMobBackfillAdAdapter->DestroyBannerView();
  SetIsBannerViewVisible(false);
  SetShouldDisplayBannerView(false);
}

// ---- Interstitial ---------------------------------------------------------------------------

bool MaxAdmobAdMediation::IsInterstitialLoaded() const {
  // MAX is asked first, and AdMob only when MAX has nothing ready. Either one is enough, in line
  // with the fallback order in ShowInterstitial.
  return (CanUseMax() && _maxAdAdapter->IsInterstitialReady()) ||
         (CanUseAdMob() && _adMobBackfillAdAdapter->IsInterstitialReady());
}

bool MaxAdmobAdMediation::ShouldShowInterstitial() const { return _interstitialRules.ShouldShow(); }

// Readiness says what a show would do: none while an ad of ours is still up.
bool MaxAdmobAdMediation::IsInterstitialAdReady() const {
  return !IsShowInFlight() && ShouldShowInterstitial() && IsInterstitialLoaded();
}

std::optional<std::string> MaxAdmobAdMediation::GetInterstitialBlockReason() const {
  // Covers the game's rules, the cooldown and loading. A running show is not among the reasons;
  // IsShowInFlight answers that.
  return _interstitialRules.BlockReason([this] { return IsInterstitialLoaded(); });
}

void MaxAdmobAdMediation::ResetInterstitialShownTime() { _interstitialRules.StartCooldown(); }

bool MaxAdmobAdMediation::IsShowInFlight() const {
  return _showInFlight || (_maxAdAdapter && _maxAdAdapter->IsShowingFullScreenAd()) ||
         (_adMobBackfillAdAdapter && _adMobBackfillAdAdapter->IsShowingFullScreenAd());
}

void MaxAdmobAdMediation::FinishShow(const std::function<void(bool)>& onComplete, bool result) {
  // The flag drops before the caller is answered, so a caller that asks for another ad inside its
  // callback is not turned away by the show that has just ended.
  _showInFlight = false;
  if (onComplete) onComplete(result);
}

void MaxAdmobAdMediation::ShowInterstitial(std::function<void(bool)> onComplete) {
  // A show is in flight: answered at once, no adapter asked, the first caller keeps its answer.
  if (IsShowInFlight()) {
    if (onComplete) onComplete(false);
    return;
  }
  if (_interstitialRules.ShouldShow()) {
    if (CanUseMax()) {
      // Set before the adapter is called: if the adapter answers within the call, FinishShow
      // clears the flag afterwards and it cannot stay set.
      _showInFlight = true;
      _maxAdAdapter->ShowInterstitial([this, onComplete](bool shown) {
        // The flag stays set while the request moves on to AdMob, so no other show slips in
        // between. If MAX answers false and AdMob then true, the caller gets a single answer,
        // true. AdMob's availability is checked when MAX answers, not when the show began.
        if (!shown && CanUseAdMob()) return ShowBackfillInterstitial(onComplete);
        FinishShow(onComplete, shown);
      });
      return;
    }
    if (CanUseAdMob()) {
      _showInFlight = true;
      ShowBackfillInterstitial(onComplete);
      return;
    }
  }
  if (onComplete) onComplete(false);
}

void MaxAdmobAdMediation::ShowBackfillInterstitial(const std::function<void(bool)>& onComplete) {
  _adMobBackfillAdAdapter->ShowInterstitial([this, onComplete](bool shown) {
    // Only a show that took place starts the cooldown and raises the closed event; a failed one
    // leaves the next request free to try at once. Both happen before the caller is answered, so a
    // callback that asks again already meets the new cooldown.
    if (shown) {
      _interstitialRules.StartCooldown();
      Raise(InterstitialAdClosed());
    }
    FinishShow(onComplete, shown);
  });
}

void MaxAdmobAdMediation::OnInterstitialAdClosed() {
  if (!AbstractAdMediation::VelmoAdSettings()->IsUseMax()) return;
  _interstitialRules.StartCooldown();
  Raise(InterstitialAdClosed());
}

engine::Task<bool> MaxAdmobAdMediation::ShowInterstitialAsync() {
  auto source = std::make_shared<engine::TaskCompletionSource<bool>>();
  // The callback holds its own reference to the source, so it can answer during this call or long
  // after it. A refused show also completes the task, with false.
  ShowInterstitial([source](bool shown) { source->TrySetResult(shown); });
  return Completed(source);
}

// ---- Rewarded -------------------------------------------------------------------------------

bool MaxAdmobAdMediation::IsRewardedAdReady() const {
  if (IsShowInFlight()) return false;
  return (CanUseMax() && _maxAdAdapter->IsRewardedReady()) ||
         (CanUseAdMob() && _adMobBackfillAdAdapter->IsRewardedReady());
}

void MaxAdmobAdMediation::ShowRewardedAd(std::function<void(bool)> onComplete) {
  if (IsShowInFlight()) {
    if (onComplete) onComplete(false);
    return;
  }
  // Expects the in-flight flag to be set already and AdMob to be usable; both places that call it
  // see to that. Anything other than Rewarded is answered false.
  auto backfill = [this, onComplete] {
    _adMobBackfillAdAdapter->ShowRewardedAd(
        [this, onComplete](RewardedResult result) { FinishShow(onComplete, result == RewardedResult::Rewarded); });
  };
  if (CanUseMax()) {
    // Rewarded ads skip the interstitial rules: neither the game's getters nor the cooldown are
    // asked, and the cooldown is not started.
    _showInFlight = true;
    _maxAdAdapter->ShowRewardedAd([this, onComplete, backfill](RewardedResult result) {
      // A show that reached the screen (watched or cancelled) is not followed by a second ad.
      if (result != RewardedResult::Rewarded && result != RewardedResult::Cancelled && CanUseAdMob()) return backfill();
      FinishShow(onComplete, result == RewardedResult::Rewarded);
    });
    return;
  }
  if (CanUseAdMob()) {
    _showInFlight = true;
    backfill();
    return;
  }
  if (onComplete) onComplete(false);
}

engine::Task<bool> MaxAdmobAdMediation::ShowRewardedAdAsync() {
  auto source = std::make_shared<engine::TaskCompletionSource<bool>>();
  ShowRewardedAd([source](bool rewarded) { source->TrySetResult(rewarded); });
  return Completed(source);
}

// ---- Revenue --------------------------------------------------------------------------------

void MaxAdmobAdMediation::OnAdMobAdPaid(Core::VelmoAdType adType, const std::string& adUnitId,
                                        const adnetwork::AdValue& adValue, const adnetwork::ResponseInfo* responseInfo) {
  try {
    // A failure in attribution is logged and goes no further, so the subscribers below still hear
    // of the paid ad.
    TrackAdMobAdRevenue(adValue);
  } catch (const std::exception& error) {
    EngineLog::Error(std::string("MaxAdmobAdMediation --> OnAdMobAdPaid() --> ") + error.what());
  }
  Raise(AdMobAdPaid(), adType, adUnitId, adValue, responseInfo);
}

void MaxAdmobAdMediation::OnMaxAdRevenuePaid(const std::string& adUnitId, const admediation::AdInfo& adInfo) {
  if (!AbstractAdMediation::VelmoAdSettings()->IsUseMax()) return;
  try {
    // Absent names are sent as empty text, so each event carries the same six parameters. The
    // platform and currency are fixed values, not read from the ad info.
    std::vector<firebase::Parameter> parameters{
        {"ad_platform", std::string("AppLovin")},
        {"ad_source", adInfo.networkName.value_or("")},
        {"ad_unit_name", adInfo.adUnitIdentifier.value_or("")},
        {"ad_format", adInfo.adFormat.value_or("")},
        {"value", adInfo.revenue},
        {"currency", std::string("USD")},
    };
    VelmoFirebaseService::LogEvent("ad_impression", &parameters);
  } catch (const std::exception& error) {
    EngineLog::Error(std::string("MaxAdmobAdMediation --> OnMaxAdRevenuePaid() --> ") + error.what());
  }
  EngineLog::Info("MaxAdmobAdMediation::OnMaxAdRevenuePaid: " + adUnitId + " - " + InfoText(adInfo));
  try {
    using Ads::Analytics::AdAnalyticsCollector;
    // It has its own try block, so a failed analytics event above does not keep this report from
    // going out, and a failure here does not keep MaxAdRevenuePaid from being raised.
    AdAnalyticsCollector::LogMaxAdRevenue(AdAnalyticsCollector::AdRevenueIndexName, &adInfo);
  } catch (const std::exception& error) {
    EngineLog::Error(std::string("MaxAdmobAdMediation --> OnMaxAdRevenuePaid() --> ") + error.what());
  }
  maxAdRevenuePaid_.RaiseEach(engine::LogSubscriberFailure("MaxAdRevenuePaid handler failed: "), adInfo);
}

}  // namespace Velmo::AdService::Mediation
