/*
 * Runs one banner, one interstitial and one rewarded unit on the MAX SDK. Init sends consent and
 * parameters and starts the SDK; once its notice reaches the main thread, the banner part starts
 * at once and the two full-screen parts follow after delays. Each part subscribes to its SDK
 * events once and keeps its own start-up and load state. The handlers update that state, answer
 * the pending show, reload or retry as the options say, and raise the adapter's events. Posted and
 * delayed work holds weak pointers, so a shared_ptr must own the adapter.
 */
#include "Runtime/AdService/Adapters/Max/MaxAdAdapter.h"

#include <chrono>
#include <cstdio>
#include <exception>

#include "Runtime/AdService/Adapters/AdLoadRetry.h"
#include "Runtime/AdService/Adapters/AdStateText.h"
#include "Runtime/AdService/Core/AdBlockHelper.h"
#include "Runtime/AdService/Core/VelmoAdSettings.h"
#include "Runtime/AdjustService/AdjustAdapter.h"
#include "Runtime/FacebookService/FacebookService.h"
#include "Runtime/Privacy/VelmoGdprManager.h"
#include "Runtime/Test/VelmoLoggingCollector.h"
#include "Runtime/Utilities/ThreadDispatcher.h"
#include "Runtime/Utilities/VelmoLogger.h"
#include "platform/admediation/MaxSdk.h"
#include "platform/admediation/MaxSdkCallbacks.h"
#include "platform/engine/EngineLog.h"
#include "platform/engine/Task.h"

namespace Velmo::AdService::Adapters::Max {

namespace {
using admediation::MaxSdk;
using admediation::MaxSdkCallbacks;
using engine::EngineLog;
using Test::VelmoLoggingCollector;

constexpr char kNetwork[] = "applovin";

const char* BoolText(bool value) { return value ? "True" : "False"; }

std::string SettingsId(std::string (Core::VelmoAdSettings::*getter)() const) {
  // Missing settings give the same empty id as an unset one, so the callers' check for an empty id
  // covers both.
  auto settings = Core::AbstractAdMediation::VelmoAdSettings();
  return settings ? ((*settings).*getter)() : std::string();
}

// A load request: false while a load runs or a held ad is still ready; otherwise the slot is
// Loading from now on.
bool StartLoading(MaxAdAdapter::LoadState& state, const std::function<bool()>& stillReady) {
  using LoadState = MaxAdAdapter::LoadState;
  if (state == LoadState::Loaded) {
    // Loaded is only the adapter's own record. If the SDK no longer has the ad ready, the slot
    // passes through NotLoaded to Loading here and the caller may load again.
    if (stillReady()) return false;
    state = LoadState::NotLoaded;
  }
  if (state == LoadState::Loading) return false;
  state = LoadState::Loading;
  return true;
}

// Built once at first use and shared by all the adapter's events.
const engine::SubscriberList<>::FailureReport& Failure() {
  static const engine::SubscriberList<>::FailureReport report =
      engine::LogSubscriberFailure("MaxAdAdapter event handler failed: ");
  return report;
}

// Starts the interstitial part 3,000 ms and the rewarded part 5,000 ms after the banner part.
engine::Task<void> StartFullScreenParts(std::weak_ptr<MaxAdAdapter> weak,
                                        std::function<void(MaxAdAdapter&)> interstitial,
                                        std::function<void(MaxAdAdapter&)> rewarded) {
  co_await engine::DelayRealtime(std::chrono::milliseconds(3000));
  // The pointer is locked after the wait and released before the next one, so the pending start
  // doesn't keep the adapter alive. An adapter destroyed after 1,000 ms starts neither part.
  if (auto self = weak.lock()) interstitial(*self);
  else co_return;
  // Counted from the end of the first wait: 3,000 + 2,000 gives the 5,000 ms for the rewarded
  // part.
  co_await engine::DelayRealtime(std::chrono::milliseconds(2000));
  if (auto self = weak.lock()) rewarded(*self);
}
}  // namespace

MaxAdAdapter::MaxAdAdapter() : MaxAdAdapter(MaxAdAdapterOptions::Default()) {}
// An empty optional means the default options, so _options holds a full set from the start.
MaxAdAdapter::MaxAdAdapter(std::optional<MaxAdAdapterOptions> options)
    : _options(options.value_or(MaxAdAdapterOptions::Default())) {}
MaxAdAdapter::~MaxAdAdapter() = default;

std::string MaxAdAdapter::BannerAdUnitId() { return SettingsId(&Core::VelmoAdSettings::MaxBannerAdUnitId); }
std::string MaxAdAdapter::InterstitialAdUnitId() {
  return SettingsId(&Core::VelmoAdSettings::MaxInterstitialAdUnitId);
}
std::string MaxAdAdapter::RewardedAdUnitId() { return SettingsId(&Core::VelmoAdSettings::MaxRewardedAdUnitId); }

void MaxAdAdapter::Raise(const Event& event) { event.RaiseEach(Failure()); }
void MaxAdAdapter::RaiseInterstitialAdLoaded() const { Raise(interstitialAdLoaded_); }
void MaxAdAdapter::RaiseInterstitialAdLoadFailed() const { Raise(interstitialAdLoadFailed_); }
void MaxAdAdapter::RaiseInterstitialAdFailedToDisplay() const { Raise(interstitialAdFailedToDisplay_); }
void MaxAdAdapter::RaiseInterstitialAdDismissed() const { Raise(interstitialAdDismissed_); }
void MaxAdAdapter::RaiseRewardedAdLoadFailed() const { Raise(rewardedAdLoadFailed_); }
void MaxAdAdapter::RaiseRewardedAdFailedToDisplay() const { Raise(rewardedAdFailedToDisplay_); }
void MaxAdAdapter::RaiseRewardedAdDismissed() const { Raise(rewardedAdDismissed_); }
void MaxAdAdapter::OnInitialized() const { Raise(initialized_); }

void MaxAdAdapter::SetAudioMuted(bool muted) const {
  // Does nothing when Init was given no setter.
  if (_audioMuteStateSetter) _audioMuteStateSetter(muted);
}

// Queues the action for the main thread. The adapter is locked while the action runs, and the
// action is dropped if the adapter has gone by then.
void MaxAdAdapter::Post(std::function<void(MaxAdAdapter&)> action) {
  Utilities::ThreadDispatcher::AddAction([weak = weak_from_this(), action = std::move(action)] {
    if (auto self = weak.lock()) action(*self);
  });
}

// Asks at waterfall position 0 for each ad type, as the adapter holds a single unit per format.
bool MaxAdAdapter::Blocked(const char* adType) { return Core::AdBlockHelper::IsAdTypeBlocked(kNetwork, adType, 0); }

void MaxAdAdapter::LogMissingId(const char* operation, const char* idName, const std::string& id) {
  EngineLog::Info(std::string("MaxAdAdapter --> ") + operation + "() --> " + idName + " is : " + id + "!");
}

// Raises the caller's counter at once, so the first failure after a success asks for the delay of
// attempt 1. The reference isn't kept: the delayed part holds only the weak pointer and the
// action.
void MaxAdAdapter::ScheduleRetry(int& retryAttempt, std::function<void(MaxAdAdapter&)> action, int cap) {
  ++retryAttempt;
  AdLoadRetry::Schedule(AdLoadRetry::DelaySeconds(retryAttempt, cap),
                        [weak = weak_from_this(), action = std::move(action)] {
                          if (auto self = weak.lock()) action(*self);
                        });
}

// ---- Start-up and consent -------------------------------------------------------------------

void MaxAdAdapter::Init(admediation::BannerPosition bannerPosition, bool initializeBannerView,
                        bool initializeInterstitialAd, std::optional<admediation::Color> bannerBackgroundColor,
                        std::function<void(bool)> audioMuteStateSetter, bool cmpDoNotSell) {
  // A refused start stops here, before anything is sent to the SDK.
  if (!BeginInit(bannerPosition, initializeBannerView, initializeInterstitialAd, bannerBackgroundColor,
                 std::move(audioMuteStateSetter)))
    return;
  StartSdk(cmpDoNotSell, {});
}

// Takes in the start-up settings without touching the SDK. They are kept because the banner and
// interstitial parts start only later, after the SDK's notice or on a first load or show.
bool MaxAdAdapter::BeginInit(admediation::BannerPosition bannerPosition, bool initializeBannerView,
                             bool initializeInterstitialAd, std::optional<admediation::Color> bannerBackgroundColor,
                             std::function<void(bool)> audioMuteStateSetter) {
  // A second call while starting or started changes nothing. A blocked network leaves the state
  // NotInitialized, so a later call can try again.
  if (_initializationState != InitState::NotInitialized || Blocked("all")) return false;
  _initializationState = InitState::Initializing;
  _bannerPosition = bannerPosition;
  _bannerBackgroundColor = bannerBackgroundColor;
  _initializeBannerView = initializeBannerView;
  _initializeInterstitialAd = initializeInterstitialAd;
  _audioMuteStateSetter = std::move(audioMuteStateSetter);
  return true;
}

// Subscribes to the SDK's notice before starting it, so that even an immediate notice is heard.
// The result arrives in OnSdkInitialized; returning from here doesn't mean the SDK is ready.
void MaxAdAdapter::StartSdk(bool cmpDoNotSell, std::vector<std::string> adUnitIds,
                            const std::vector<std::pair<std::string, std::string>>& globalExtraParameters) {
  // The notice may come from the SDK's thread: only the hand-over happens there.
  sdkInitialized_ = MaxSdkCallbacks::OnSdkInitializedEvent().Add(
      [this](const admediation::SdkConfiguration&) { Post([](MaxAdAdapter& self) { self.OnSdkInitialized(); }); },
      "MaxAdAdapter.OnSdkInitialized");
  try {
    for (const auto& [key, value] : globalExtraParameters) MaxSdk::SetExtraParameter(key, value);
    // The privacy flags are set before InitializeSdk, so the SDK already knows them when it
    // starts.
    ApplyUserConsentFlag();
    ApplyDoNotSell(cmpDoNotSell);
    std::string offerId = AdjustAdapter::OfferIdInfo();
    // With no offer id the parameter is left unset instead of being sent empty.
    if (!offerId.empty()) MaxSdk::SetExtraParameter("offer_id", offerId);
    MaxSdk::SetCreativeDebuggerEnabled(false);
    MaxSdk::InitializeSdk(std::move(adUnitIds));
  } catch (const std::exception& error) {
    VelmoLoggingCollector::LogSdkInitFailure("max", error.what());
    // Back to NotInitialized, so Init can be called again after an exception; left at
    // Initializing, BeginInit would refuse each later attempt.
    _initializationState = InitState::NotInitialized;
  }
}

void MaxAdAdapter::OnSdkInitialized() {
  // Set before the event is raised, so a subscriber that loads or shows an ad at once isn't turned
  // away as not initialized.
  _initializationState = InitState::Initialized;
  VelmoLoggingCollector::LogSdkInitSuccess("max");
  OnInitialized();
  InitializeBannerAds(_bannerPosition, _bannerBackgroundColor);
  // A show request during the delays may start its part early; the delayed call then finds that
  // part's state changed and returns.
  engine::Spawn(StartFullScreenParts(
                    weak_from_this(), [](MaxAdAdapter& self) { self.InitializeInterstitialAds(); },
                    [](MaxAdAdapter& self) { self.InitializeRewardedAds(); }),
                "MaxAdAdapter.StartFullScreenParts");
}

void MaxAdAdapter::ApplyUserConsentFlag() {
  // The current state is applied on each call, also when the subscriptions below already exist.
  ApplyUserConsentFlag(VelmoConsentState::Current());
  if (_consentFlagSubscribed) return;
  _consentFlagSubscribed = true;
  // These handlers capture nothing and call static members, so a later change of consent reaches
  // the SDK without needing this adapter.
  s_consentSubscription = VelmoConsentState::OnConsentKnown().Add(
      [](const VelmoConsentState::SnapshotPtr& snapshot) { ApplyUserConsentFlag(snapshot); },
      "MaxAdAdapter.ApplyUserConsentFlag");
  s_doNotSellSubscription =
      VelmoGdprManager::DoNotSellChanged().Add([](bool doNotSell) { ApplyDoNotSell(doNotSell); }, "MaxAdAdapter.ApplyDoNotSell");
}

void MaxAdAdapter::ApplyUserConsentFlag(const VelmoConsentState::SnapshotPtr& snapshot) {
  if (!snapshot) return;
  std::optional<bool> value = snapshot->AppLovinHasUserConsent();
  // While consent is undecided the SDK is told nothing, which differs from telling it false.
  if (!value) return;
  std::string text = std::string("[VelmoSdkCheck] MAX SetHasUserConsent: value=") + BoolText(*value);
  if (snapshot->GdprApplies() == false) {
    text += " reason=outside_gdpr";
  } else if (snapshot->HasPurposeConsent(1) && snapshot->AdditionalConsent().empty()) {
    Utilities::VelmoLogger::LogWarning(
        "[VelmoSdkCheck] MAX: purpose 1 consented but the Additional Consent string is empty. Is AppLovin in the "
        "AdMob console's ad partner list?");
  }
  MaxSdk::SetHasUserConsent(*value);
  // Logged after the SDK call, so the line stands for a value that was really handed over.
  Utilities::VelmoLogger::Log(text);
}

// Used at start-up and on each later change. Audience Network gets the same choice through
// FacebookService, which keeps the two in step.
void MaxAdAdapter::ApplyDoNotSell(bool doNotSell) {
  MaxSdk::SetDoNotSell(doNotSell);
  Utilities::VelmoLogger::Log(std::string("[VelmoSdkCheck] MAX SetDoNotSell: value=") + BoolText(doNotSell));
  FacebookService::RequestAudienceNetworkLimitedDataUse(doNotSell);
}

void MaxAdAdapter::ShowMediationDebugger() {
  // A request before the SDK is ready is dropped, not kept for later.
  if (_initializationState == InitState::Initialized) MaxSdk::ShowMediationDebugger();
}

// Shared by the banner, interstitial and rewarded handlers. The unit and ad info are copied into
// the posted work, so the record and the event use their own values on the main thread.
void MaxAdAdapter::OnRevenuePaid(const std::string& adUnitId, const admediation::AdInfo& adInfo) {
  Post([adUnitId, adInfo](MaxAdAdapter& self) {
    VelmoLoggingCollector::LogMaxAdRevenue(adUnitId, &adInfo, self.RevenueLogAdType(adUnitId));
    self.adRevenuePaid_.RaiseEach(Failure(), adUnitId, adInfo);
  });
}

// This implementation names no type for any unit; OnRevenuePaid passes the answer on to the
// revenue record.
std::optional<std::string> MaxAdAdapter::RevenueLogAdType(const std::string&) const { return std::nullopt; }

// ---- Banner ---------------------------------------------------------------------------------

void MaxAdAdapter::InitializeBannerAds(admediation::BannerPosition position, std::optional<admediation::Color> color) {
  if (Blocked("banner")) return;
  std::string id = BannerAdUnitId();
  if (id.empty()) return LogMissingId("InitializeBannerAds", "MaxBannerAdUnitId", id);
  if (!_initializeBannerView) {
    EngineLog::Info(std::string("MaxAdAdapter --> InitializeBannerAds() --> InitializeBannerView is : ") +
                    BoolText(_initializeBannerView));
    return;
  }
  // Keeps the handlers from being added twice, which would handle each SDK notice twice.
  // DestroyBanner sets the state back and so allows a new start.
  if (_bannerInitializationState != InitState::NotInitialized) return;
  _bannerInitializationState = InitState::Initializing;
  auto& events = MaxSdkCallbacks::Banner();
  // The handlers are added before the banner is created and loaded, so they are in place for its
  // first notices.
  bannerHandlers_.push_back(events.OnAdLoadedEvent.Add(
      [this](const std::string& unit, const admediation::AdInfo& info) {
        // The flags are set before the event is raised, so a subscriber can call TryShowBanner
        // right from it.
        _isBannerAdLoaded = true;
        _retryAttemptBanner = 0;
        IsBannerLoading = false;
        Raise(bannerAdLoaded_);
        VelmoLoggingCollector::LogMaxAdLoaded("banner", unit, &info);
      },
      "MaxAdAdapter.OnBannerAdLoadedEvent"));
  bannerHandlers_.push_back(events.OnAdLoadFailedEvent.Add(
      [this](const std::string& unit, const admediation::ErrorInfo& error) {
        // A failed load also takes back an earlier loaded mark, so TryShowBanner gives false until
        // a load succeeds.
        _isBannerAdLoaded = IsBannerLoadedButNotShown = IsBannerLoading = false;
        Raise(bannerAdLoadFailed_);
        VelmoLoggingCollector::LogMaxAdLoadFailed("banner", unit, &error);
        // Without this option nothing is loaded again until someone asks for it.
        if (_options.AutoRetryBannerOnLoadFail)
          ScheduleRetry(_retryAttemptBanner, [unit](MaxAdAdapter& self) { self.AskBannerLoad(unit); });
      },
      "MaxAdAdapter.OnBannerAdLoadFailedEvent"));
  bannerHandlers_.push_back(events.OnAdClickedEvent.Add(
      [this](const std::string&, const admediation::AdInfo&) { Raise(bannerAdClicked_); },
      "MaxAdAdapter.OnBannerAdClickedEvent"));
  bannerHandlers_.push_back(events.OnAdRevenuePaidEvent.Add(
      [this](const std::string& unit, const admediation::AdInfo& info) { OnRevenuePaid(unit, info); },
      "MaxAdAdapter.OnAdRevenuePaidEvent"));
  MaxSdk::CreateBanner(id, position);
  if (_options.DisableBannerAutoRefresh) {
    // Set before the stop, as this parameter is what permits an immediate pause of the refresh.
    MaxSdk::SetBannerExtraParameter(id, "allow_pause_auto_refresh_immediately", "true");
    MaxSdk::StopBannerAutoRefresh(id);
  }
  MaxSdk::SetBannerBackgroundColor(id, color.value_or(admediation::Color{1, 1, 1, 0}));
  if (_options.AutoLoadBannerOnInit) AskBannerLoad(id);
  // Set before the event, so a subscriber that calls LoadBanner gets past its state check. A load
  // that threw above doesn't prevent this, because AskBannerLoad handles it.
  _bannerInitializationState = InitState::Initialized;
  Raise(bannerAdInitialized_);
}

// Returns silently when the banner can't be loaded. It starts the banner part itself if needed,
// for example after DestroyBanner.
void MaxAdAdapter::LoadBanner() {
  std::string id = BannerAdUnitId();
  if (_initializationState != InitState::Initialized || Blocked("banner") || id.empty() || !_initializeBannerView)
    return;
  if (_bannerInitializationState == InitState::NotInitialized) InitializeBannerAds(_bannerPosition, _bannerBackgroundColor);
  // One load at a time, and none while a loaded banner is still marked as waiting to be shown.
  if (_bannerInitializationState != InitState::Initialized || IsBannerLoading || _isBannerAdLoaded) return;
  IsBannerLoading = true;
  AskBannerLoad(id);
}

// Shared by the start-up, LoadBanner and the retries, so a load that throws is handled alike for
// all three. A retry comes back here with the same id, and each further failure raises the attempt
// count.
void MaxAdAdapter::AskBannerLoad(const std::string& id) {
  try {
    MaxSdk::LoadBanner(id);
  } catch (const std::exception& error) {
    // Counts as a failed load: nothing loading, and the banner's retry; the start-up goes on.
    EngineLog::Error(std::string("MaxAdAdapter --> LoadBanner() --> ") + error.what());
    IsBannerLoading = false;
    if (_options.AutoRetryBannerOnLoadFail)
      ScheduleRetry(_retryAttemptBanner, [id](MaxAdAdapter& self) { self.AskBannerLoad(id); });
  }
}

// True only when the banner is shown by this call. A false result isn't remembered: nothing shows
// the banner later by itself, so the caller has to ask again.
bool MaxAdAdapter::TryShowBanner() {
  if (_initializationState != InitState::Initialized) {
    EngineLog::Info(std::string("MaxAdAdapter --> TryShowBanner() --> ") + InitStateName(_initializationState) + "!");
    return false;
  }
  std::string id = BannerAdUnitId();
  if (id.empty()) {
    LogMissingId("TryShowBanner", "MaxBannerAdUnitId", id);
    return false;
  }
  if (_bannerInitializationState == InitState::NotInitialized) {
    // Starts the banner part but still gives false, because a banner counts as loaded only after
    // the SDK's notice.
    InitializeBannerAds(_bannerPosition, _bannerBackgroundColor);
    return false;
  }
  if (!_isBannerAdLoaded) {
    EngineLog::Info("MaxAdAdapter --> TryShowBanner() --> Not loaded!");
    return false;
  }
  IsBannerAdVisible = true;
  // Without the automatic first load, a show uses up the loaded mark. LoadBanner may then fetch
  // the next banner while this one is visible, and the next TryShowBanner needs a new loaded
  // notice. With the automatic load the mark stays, so a hidden banner can be shown again at once.
  if (!_options.AutoLoadBannerOnInit) IsBannerLoadedButNotShown = _isBannerAdLoaded = false;
  MaxSdk::ShowBanner(id);
  Raise(bannerAdShown_);
  return true;
}

// Only hides: the banner, its handlers and its loaded mark stay, unlike after DestroyBanner.
void MaxAdAdapter::HideBanner() {
  if (!IsBannerAdVisible) return;
  MaxSdk::HideBanner(BannerAdUnitId());
  IsBannerAdVisible = false;
}

void MaxAdAdapter::DestroyBanner() {
  _isBannerAdLoaded = false;
  _retryAttemptBanner = 0;
  IsBannerLoading = IsBannerAdVisible = IsBannerLoadedButNotShown = false;
  // The handlers go before the SDK's banner, so notices set off by its destruction don't reach
  // them.
  bannerHandlers_.clear();
  MaxSdk::DestroyBanner(BannerAdUnitId());
  // Lets the next LoadBanner or TryShowBanner create the banner and add its handlers anew.
  _bannerInitializationState = InitState::NotInitialized;
  Raise(bannerAdDestroyed_);
}

// ---- Interstitial ---------------------------------------------------------------------------

void MaxAdAdapter::InitializeInterstitialAds() {
  if (Blocked("inter")) return;
  std::string id = InterstitialAdUnitId();
  if (id.empty()) return LogMissingId("InitializeInterstitialAds", "MaxInterstitialAdUnitId", id);
  if (!_initializeInterstitialAd) {
    EngineLog::Info(std::string("MaxAdAdapter --> InitializeInterstitialAds() --> InitializeInterstitialAd is : ") +
                    BoolText(_initializeInterstitialAd));
    return;
  }
  // Reached from the delayed start and from an early ShowInterstitial; only the first one goes on,
  // so the handlers are added once.
  if (_interstitialInitializationState != InitState::NotInitialized) return;
  _interstitialInitializationState = InitState::Initializing;
  SubscribeInterstitialHandlers();
  // Set before the first load, so that the SDK's own retries don't run beside the adapter's.
  if (_options.DisableMaxAutoRetries)
    MaxSdk::SetInterstitialExtraParameter(id, DisableAutoRetriesExtraParameterKey, "true");
  // Must come before the load, since LoadInterstitial returns unless the part is Initialized.
  _interstitialInitializationState = InitState::Initialized;
  if (_options.AutoLoadInterstitialOnInit) LoadInterstitial();
}

// Has no check for repeated calls; the state check in InitializeInterstitialAds keeps it to one
// run.
void MaxAdAdapter::SubscribeInterstitialHandlers() {
  auto& events = MaxSdkCallbacks::Interstitial();
  interstitialHandlers_.push_back(events.OnAdLoadedEvent.Add(
      [this](const std::string& unit, const admediation::AdInfo& info) { OnInterstitialLoadedEvent(unit, info); },
      "MaxAdAdapter.OnInterstitialLoadedEvent"));
  interstitialHandlers_.push_back(events.OnAdLoadFailedEvent.Add(
      [this](const std::string& unit, const admediation::ErrorInfo& error) { OnInterstitialLoadFailedEvent(unit, error); },
      "MaxAdAdapter.OnInterstitialLoadFailedEvent"));
  interstitialHandlers_.push_back(events.OnAdDisplayFailedEvent.Add(
      [this](const std::string& unit, const admediation::ErrorInfo& error, const admediation::AdInfo& info) {
        OnInterstitialDisplayFailed(unit, error, info);
      },
      "MaxAdAdapter.OnInterstitialDisplayFailedEvent"));
  interstitialHandlers_.push_back(events.OnAdDisplayedEvent.Add(
      [this](const std::string& unit, const admediation::AdInfo& info) { OnInterstitialDisplayed(unit, info); },
      "MaxAdAdapter.OnInterstitialDisplayedEvent"));
  interstitialHandlers_.push_back(events.OnAdHiddenEvent.Add(
      [this](const std::string&, const admediation::AdInfo&) { OnInterstitialHidden(); },
      "MaxAdAdapter.OnInterstitialHiddenEvent"));
  interstitialHandlers_.push_back(events.OnAdRevenuePaidEvent.Add(
      [this](const std::string& unit, const admediation::AdInfo& info) { OnRevenuePaid(unit, info); },
      "MaxAdAdapter.OnAdRevenuePaidEvent"));
}

// Gives no result: a load ends in the loaded or the load-failed handler. Requests that are
// blocked, come too early or find a load running or an ad ready start nothing.
void MaxAdAdapter::LoadInterstitial() {
  if (Blocked("inter")) return;
  std::string id = InterstitialAdUnitId();
  if (id.empty()) return LogMissingId("LoadInterstitial", "MaxInterstitialAdUnitId", id);
  if (_interstitialInitializationState != InitState::Initialized) return;
  if (!StartLoading(_interstitialLoadState, [this] { return IsInterstitialReady(); })) return;
  try {
    MaxSdk::LoadInterstitial(id);
  } catch (const std::exception& error) {
    // Counts as a failed load: Loading until its retry (NotLoaded without one), never for good.
    EngineLog::Error(std::string("MaxAdAdapter --> LoadInterstitial() --> ") + error.what());
    AfterInterstitialLoadFailed();
  }
}

bool MaxAdAdapter::IsInterstitialReady() const {
  std::string id = InterstitialAdUnitId();
  // Asks the SDK itself and not the load state, which can still say Loaded for an ad that is no
  // longer ready.
  return _interstitialInitializationState == InitState::Initialized && !id.empty() && MaxSdk::IsInterstitialReady(id);
}

// The callback gets true once the shown ad is hidden, and false when the request is refused or the
// display fails. Refusals are answered before this method returns.
void MaxAdAdapter::ShowInterstitial(std::function<void(bool)> onComplete) {
  // Refers to the parameter, so it may be used only before the callback is moved into
  // _interstitialShown below.
  auto answer = [&onComplete](bool shown) {
    if (onComplete) onComplete(shown);
  };
  if (_initializationState != InitState::Initialized) {
    EngineLog::Info("ShowInterstitial() --> Not initialized!");
    return answer(false);
  }
  std::string id = InterstitialAdUnitId();
  if (id.empty()) {
    LogMissingId("ShowInterstitial", "MaxInterstitialAdUnitId", id);
    return answer(false);
  }
  // A show is on screen: the new request is turned away, the pending one keeps its answer.
  if (_interstitialShown) return answer(false);
  if (_interstitialInitializationState == InitState::NotInitialized) {
    // The part was just started and its ad can't be counted on yet, so this request is refused,
    // not queued.
    InitializeInterstitialAds();
    return answer(false);
  }
  if (!IsInterstitialReady()) {
    if (_options.AutoLoadInterstitialOnShowFail) LoadInterstitial();
    return answer(false);
  }
  // A missing callback becomes one that does nothing, because a non-empty _interstitialShown is
  // also the mark of a running show. It is stored before the SDK call, so a notice during that
  // call finds it.
  _interstitialShown = onComplete ? std::move(onComplete) : [](bool) {};
  // Muted before the SDK takes over; the hidden and display-failed handlers both unmute.
  SetAudioMuted(true);
  MaxSdk::ShowInterstitial(id);
}

void MaxAdAdapter::OnInterstitialLoadedEvent(const std::string& adUnitId, const admediation::AdInfo& adInfo) {
  // State and counter are updated before the event, so subscribers already see the slot as Loaded.
  _interstitialLoadState = LoadState::Loaded;
  _retryAttemptInterstitial = 0;
  RaiseInterstitialAdLoaded();
  VelmoLoggingCollector::LogMaxAdLoaded("interstitial", adUnitId, &adInfo);
}

void MaxAdAdapter::OnInterstitialLoadFailedEvent(const std::string& adUnitId, const admediation::ErrorInfo& errorInfo) {
  VelmoLoggingCollector::LogMaxAdLoadFailed("interstitial", adUnitId, &errorInfo);
  AfterInterstitialLoadFailed();
}

// Common end of a load that the SDK reported as failed and of one that threw. The load-failed
// event is raised only without automatic retries; with them, subscribers hear nothing of the
// single failures.
void MaxAdAdapter::AfterInterstitialLoadFailed() {
  if (_options.AutoRetryInterstitialOnLoadFail) {
    // The slot stays Loading until the retry, so no other load starts meanwhile.
    ScheduleRetry(_retryAttemptInterstitial, [](MaxAdAdapter& self) {
      // Freed right before the load, as StartLoading refuses a slot that is still Loading.
      self._interstitialLoadState = LoadState::NotLoaded;
      self.LoadInterstitial();
    });
    return;
  }
  _interstitialLoadState = LoadState::NotLoaded;
  RaiseInterstitialAdLoadFailed();
}

void MaxAdAdapter::OnInterstitialDisplayed(const std::string& adUnitId, const admediation::AdInfo& adInfo) {
  VelmoLoggingCollector::LogMaxAdShown("interstitial", adUnitId, &adInfo);
}

void MaxAdAdapter::OnInterstitialDisplayFailed(const std::string& adUnitId, const admediation::ErrorInfo& errorInfo,
                                               const admediation::AdInfo& adInfo) {
  VelmoLoggingCollector::LogMaxAdShowFailed("interstitial", adUnitId, &errorInfo, &adInfo);
  _interstitialLoadState = LoadState::NotLoaded;
  // Unmuted and answered before the reload, whatever the SDK's load does.
  SetAudioMuted(false);
  // Emptied before the call, so the callback runs once and may itself call ShowInterstitial
  // without being refused because of the show that just failed.
  if (auto callback = std::exchange(_interstitialShown, nullptr)) callback(false);
  if (_options.AutoLoadInterstitialOnShowFail) LoadInterstitial();
  RaiseInterstitialAdFailedToDisplay();
}

void MaxAdAdapter::OnInterstitialHidden() {
  // The shown ad is used up. Freeing the slot first lets the callback or the reload below start
  // the next load.
  _interstitialLoadState = LoadState::NotLoaded;
  SetAudioMuted(false);
  // Reports that the ad was shown and closed; the dismissed event follows only after this answer
  // and the reload.
  if (auto callback = std::exchange(_interstitialShown, nullptr)) callback(true);
  if (_options.AutoLoadInterstitialAfterDismiss) LoadInterstitial();
  RaiseInterstitialAdDismissed();
}

// Needs only the ad unit id, not a started interstitial part, so a floor can be set before the
// first load.
void MaxAdAdapter::SetInterstitialBidFloor(double bidFloor) {
  std::string id = InterstitialAdUnitId();
  if (id.empty()) return;
  MaxSdk::SetInterstitialExtraParameter(id, BidFloorExtraParameterKey, ToBidFloorParameter(bidFloor));
}

// ---- Rewarded -------------------------------------------------------------------------------

void MaxAdAdapter::InitializeRewardedAds() {
  if (Blocked("rewarded")) return;
  std::string id = RewardedAdUnitId();
  if (id.empty()) return LogMissingId("InitializeRewardedAds", "MaxRewardedAdUnitId", id);
  // Keeps a show request and the delayed start from both adding the handlers.
  if (_rewardedInitializationState != InitState::NotInitialized) return;
  _rewardedInitializationState = InitState::Initializing;
  auto& events = MaxSdkCallbacks::Rewarded();
  rewardedHandlers_.push_back(events.OnAdLoadedEvent.Add(
      [this](const std::string& unit, const admediation::AdInfo& info) { OnRewardedAdLoadedEvent(unit, info); },
      "MaxAdAdapter.OnRewardedAdLoadedEvent"));
  rewardedHandlers_.push_back(events.OnAdLoadFailedEvent.Add(
      [this](const std::string& unit, const admediation::ErrorInfo& error) { OnRewardedAdFailedToLoadEvent(unit, error); },
      "MaxAdAdapter.OnRewardedAdFailedToLoadEvent"));
  rewardedHandlers_.push_back(events.OnAdDisplayFailedEvent.Add(
      [this](const std::string& unit, const admediation::ErrorInfo& error, const admediation::AdInfo& info) {
        OnRewardedDisplayFailed(unit, error, info);
      },
      "MaxAdAdapter.OnRewardedAdFailedToDisplayEvent"));
  rewardedHandlers_.push_back(events.OnAdDisplayedEvent.Add(
      [this](const std::string& unit, const admediation::AdInfo& info) { OnRewardedDisplayed(unit, info); },
      "MaxAdAdapter.OnRewardedAdDisplayedEvent"));
  rewardedHandlers_.push_back(events.OnAdHiddenEvent.Add(
      [this](const std::string&, const admediation::AdInfo&) { OnRewardedHidden(); },
      "MaxAdAdapter.OnRewardedAdHiddenEvent"));
  rewardedHandlers_.push_back(events.OnAdReceivedRewardEvent.Add(
      [this](const std::string&, const admediation::Reward&, const admediation::AdInfo&) { OnRewardReceived(); },
      "MaxAdAdapter.OnRewardedAdReceivedRewardEvent"));
  rewardedHandlers_.push_back(events.OnAdRevenuePaidEvent.Add(
      [this](const std::string& unit, const admediation::AdInfo& info) { OnRevenuePaid(unit, info); },
      "MaxAdAdapter.OnAdRevenuePaidEvent"));
  if (_options.DisableMaxAutoRetries)
    MaxSdk::SetRewardedAdExtraParameter(id, DisableAutoRetriesExtraParameterKey, "true");
  // As with the interstitial, needed before the load, which returns in any other state.
  _rewardedInitializationState = InitState::Initialized;
  if (_options.AutoLoadRewardedOnInit) LoadRewardedAd();
}

// Takes the same path as LoadInterstitial, with the rewarded slot. The slot is marked Loading
// before the SDK call, so a second request meanwhile starts nothing.
void MaxAdAdapter::LoadRewardedAd() {
  if (Blocked("rewarded")) return;
  std::string id = RewardedAdUnitId();
  if (id.empty()) return LogMissingId("LoadRewardedAd", "MaxRewardedAdUnitId", id);
  if (_rewardedInitializationState != InitState::Initialized) return;
  if (!StartLoading(_rewardedLoadState, [this] { return IsRewardedReady(); })) return;
  try {
    MaxSdk::LoadRewardedAd(id);
  } catch (const std::exception& error) {
    EngineLog::Error(std::string("MaxAdAdapter --> LoadRewardedAd() --> ") + error.what());
    // Ends like a load the SDK reported as failed, so the slot is freed by the retry or, without
    // retries, at once.
    AfterRewardedLoadFailed();
  }
}

bool MaxAdAdapter::IsRewardedReady() const {
  std::string id = RewardedAdUnitId();
  return _rewardedInitializationState == InitState::Initialized && !id.empty() && MaxSdk::IsRewardedAdReady(id);
}

// Each refusal is answered at once with its reason. An accepted show is answered later: Rewarded
// at the reward, Cancelled when hidden without one, or FailedToDisplay.
void MaxAdAdapter::ShowRewardedAd(std::function<void(RewardedAdResult)> rewardedAdCallback) {
  auto answer = [&rewardedAdCallback](RewardedAdResult result) {
    if (rewardedAdCallback) rewardedAdCallback(result);
  };
  // A show is on screen, answered (at its reward) or not: the new request is turned away; the
  // reward flag stays the shown ad's.
  if (_rewardedAdCallback || _rewardedShowing) return answer(RewardedAdResult::NotLoaded);
  _isRewarded = false;
  if (_initializationState != InitState::Initialized) {
    EngineLog::Info(std::string("ShowRewardedAd() --> ") + InitStateName(_initializationState) + "!");
    return answer(RewardedAdResult::NotInitialized);
  }
  std::string id = RewardedAdUnitId();
  if (id.empty()) {
    LogMissingId("ShowRewardedAd", "MaxRewardedAdUnitId", id);
    return answer(RewardedAdResult::NotInitialized);
  }
  if (_rewardedInitializationState == InitState::NotInitialized) {
    // Starts the part but answers NotInitialized, so the caller has to ask again once an ad has
    // loaded.
    InitializeRewardedAds();
    return answer(RewardedAdResult::NotInitialized);
  }
  if (!MaxSdk::IsRewardedAdReady(id)) {
    // Answered before the load, so the caller has its result whatever the SDK's load does.
    answer(RewardedAdResult::NotLoaded);
    if (_options.AutoLoadRewardedOnShowFail) LoadRewardedAd();
    return;
  }
  // Two marks are needed: the callback is emptied at the reward, while _rewardedShowing lasts
  // until the ad is hidden or fails to display. A request between reward and close is therefore
  // still refused.
  _rewardedAdCallback = rewardedAdCallback ? std::move(rewardedAdCallback) : [](RewardedAdResult) {};
  _rewardedShowing = true;
  MaxSdk::ShowRewardedAd(id);
}

void MaxAdAdapter::AnswerRewarded(RewardedAdResult result) {
  // Does nothing without a pending callback. Emptying it first means a later notice can't answer
  // the same show twice.
  if (auto callback = std::exchange(_rewardedAdCallback, nullptr)) callback(result);
}

void MaxAdAdapter::OnRewardedAdLoadedEvent(const std::string& adUnitId, const admediation::AdInfo& adInfo) {
  _rewardedLoadState = LoadState::Loaded;
  _retryAttemptRewarded = 0;
  Raise(rewardedAdLoaded_);
  VelmoLoggingCollector::LogMaxAdLoaded("rewarded", adUnitId, &adInfo);
}

void MaxAdAdapter::OnRewardedAdFailedToLoadEvent(const std::string& adUnitId, const admediation::ErrorInfo& errorInfo) {
  VelmoLoggingCollector::LogMaxAdLoadFailed("rewarded", adUnitId, &errorInfo);
  AfterRewardedLoadFailed();
  AnswerRewarded(RewardedAdResult::FailedToLoad);
}

// Works like AfterInterstitialLoadFailed: with retries the slot stays Loading and no event is
// raised, without them it is freed and the event is raised.
void MaxAdAdapter::AfterRewardedLoadFailed() {
  if (_options.AutoRetryRewardedOnLoadFail) {
    ScheduleRetry(_retryAttemptRewarded, [](MaxAdAdapter& self) {
      self._rewardedLoadState = LoadState::NotLoaded;
      self.LoadRewardedAd();
    });
    return;
  }
  _rewardedLoadState = LoadState::NotLoaded;
  RaiseRewardedAdLoadFailed();
}

void MaxAdAdapter::OnRewardedDisplayed(const std::string& adUnitId, const admediation::AdInfo& adInfo) {
  VelmoLoggingCollector::LogMaxAdShown("rewarded", adUnitId, &adInfo);
  _rewardedLoadState = LoadState::NotLoaded;
  // Muted only once the ad is on screen, while the interstitial is muted before its show; a
  // display that fails therefore has nothing to unmute.
  SetAudioMuted(true);
}

void MaxAdAdapter::OnRewardReceived() {
  // Remembered beyond the answer, so that OnRewardedHidden can tell a rewarded close from a
  // cancelled one.
  _isRewarded = true;
  AnswerRewarded(RewardedAdResult::Rewarded);
}

void MaxAdAdapter::OnRewardedDisplayFailed(const std::string& adUnitId, const admediation::ErrorInfo& errorInfo,
                                           const admediation::AdInfo& adInfo) {
  VelmoLoggingCollector::LogMaxAdShowFailed("rewarded", adUnitId, &errorInfo, &adInfo);
  // Both marks are cleared before the answer, so the callback may ask for a new load or show at
  // once.
  _rewardedLoadState = LoadState::NotLoaded;
  _rewardedShowing = false;
  AnswerRewarded(RewardedAdResult::FailedToDisplay);
  if (_options.AutoLoadRewardedOnShowFail) LoadRewardedAd();
  RaiseRewardedAdFailedToDisplay();
}

void MaxAdAdapter::OnRewardedHidden() {
  _rewardedLoadState = LoadState::NotLoaded;
  _rewardedShowing = false;
  SetAudioMuted(false);
  // With a reward the callback already got Rewarded and nothing more is sent; without one it gets
  // Cancelled here.
  if (!_isRewarded) AnswerRewarded(RewardedAdResult::Cancelled);
  // The reload comes after the answer and before the dismissed event, so subscribers to that event
  // may find the next load already running.
  if (_options.AutoLoadRewardedAfterDismiss) LoadRewardedAd();
  RaiseRewardedAdDismissed();
}

void MaxAdAdapter::SetRewardedBidFloor(double bidFloor) {
  std::string id = RewardedAdUnitId();
  if (id.empty()) return;
  MaxSdk::SetRewardedAdExtraParameter(id, BidFloorExtraParameterKey, ToBidFloorParameter(bidFloor));
}

std::string MaxAdAdapter::ToBidFloorParameter(double bidFloor) {
  // Written this way so that NaN gives an empty text as well, like zero and negative floors;
  // bidFloor <= 0 would let NaN through.
  if (!(bidFloor > 0)) return "";
  char text[32];
  // Fifteen significant digits hide binary rounding: 0.1 + 0.2 gives "0.3", and 2.50 gives "2.5".
  // The longest such text fits into the 32 characters.
  std::snprintf(text, sizeof text, "%.15G", bidFloor);
  return text;
}

// Ends both consent subscriptions and clears the mark, so the next ApplyUserConsentFlag subscribes
// again.
void MaxAdAdapter::ResetForTesting() {
  _consentFlagSubscribed = false;
  s_consentSubscription.Reset();
  s_doNotSellSubscription.Reset();
}

}  // namespace Velmo::AdService::Adapters::Max
