/*
 * Runs interstitials as a waterfall on top of the base adapter, moved forward by the SDK's
 * notices. OnSdkInitialized builds one element per level; a load enters at High, and a failure
 * goes through OnLevelFailed, which hands the load to the level below.
 * _isInterstitialLoadCycleActive keeps a second High load out until a show ends, a retry fires or
 * the cycle gives up. ShowInterstitial parks its callback in _interstitialShown; the display
 * handlers reset the elements, answer the callback and only then reload.
 */
#include "Runtime/AdService/Adapters/Max/MaxAdAdapterW3.h"

#include <exception>
#include <utility>

#include "Runtime/AdService/Core/VelmoAdSettings.h"
#include "Runtime/Test/VelmoLoggingCollector.h"
#include "platform/admediation/MaxSdk.h"
#include "platform/engine/EngineLog.h"

namespace Velmo::AdService::Adapters::Max {

namespace {
using admediation::MaxSdk;
using engine::EngineLog;
using Test::VelmoLoggingCollector;

// The waterfall's order: loads and shows look at the levels in this order.
constexpr InterstitialAdLevel kLevels[] = {InterstitialAdLevel::High, InterstitialAdLevel::Medium,
                                           InterstitialAdLevel::Main};
// The cap of the cycle retry: 2, 4, ... 64 s.
constexpr int kCycleRetryCap = 6;

// One null check serves all three level getters: the member pointer is called on the registered
// settings only when there are some.
std::string LevelId(std::string (Core::VelmoAdSettings::*getter)() const) {
  auto settings = Core::AbstractAdMediation::VelmoAdSettings();
  return settings ? ((*settings).*getter)() : std::string();
}
}  // namespace

MaxAdAdapterW3::MaxAdAdapterW3() : MaxAdAdapterW3(MaxAdAdapterOptions::Default()) {}
MaxAdAdapterW3::MaxAdAdapterW3(std::optional<MaxAdAdapterOptions> options) : MaxAdAdapter(std::move(options)) {}

std::string MaxAdAdapterW3::InterstitialHighAdUnitId() {
  return LevelId(&Core::VelmoAdSettings::MaxInterstitialAdHighUnitId);
}
std::string MaxAdAdapterW3::InterstitialMediumAdUnitId() {
  return LevelId(&Core::VelmoAdSettings::MaxInterstitialAdMediumUnitId);
}
std::string MaxAdAdapterW3::InterstitialMainAdUnitId() {
  return LevelId(&Core::VelmoAdSettings::MaxInterstitialAdMainUnitId);
}

// ---- Start-up -------------------------------------------------------------------------------

void MaxAdAdapterW3::Init(admediation::BannerPosition bannerPosition, bool initializeBannerView,
                          bool initializeInterstitialAd, std::optional<admediation::Color> bannerBackgroundColor,
                          std::function<void(bool)> audioMuteStateSetter, bool cmpDoNotSell) {
  EngineLog::Info("MaxManager v3 init called");
  // A false answer ends the start here, before the ids are read and the SDK is started.
  if (!BeginInit(bannerPosition, initializeBannerView, initializeInterstitialAd, bannerBackgroundColor,
                 std::move(audioMuteStateSetter)))
    return;
  std::string high = InterstitialHighAdUnitId(), medium = InterstitialMediumAdUnitId(),
              main = InterstitialMainAdUnitId();
  // The extra parameter is the three level ids joined by commas in waterfall order: ids a, b and c
  // give "a,b,c".
  StartSdk(cmpDoNotSell, {BannerAdUnitId(), RewardedAdUnitId(), high, medium, main},
           {{"disable_b2b_ad_unit_ids", high + "," + medium + "," + main}});
}

void MaxAdAdapterW3::OnSdkInitialized() {
  // The waterfall decides itself when a level is tried again.
  for (const std::string& id : {InterstitialHighAdUnitId(), InterstitialMediumAdUnitId(), InterstitialMainAdUnitId()})
    if (!id.empty()) MaxSdk::SetInterstitialExtraParameter(id, DisableAutoRetriesExtraParameterKey, "true");
  // The retry parameters above come first because InitializeInterstitialAds may request High
  // before it returns. The state turns Initialized only after all three parts have started, and
  // ShowInterstitial answers false until then.
  InitializeBannerAds(_bannerPosition, _bannerBackgroundColor);
  InitializeInterstitialAds();
  InitializeRewardedAds();
  _initializationState = InitState::Initialized;
  OnInitialized();
}

// Reached from the SDK start and again from a show that finds the part not started. The state
// check lets just one call through, so the handlers are subscribed once.
void MaxAdAdapterW3::InitializeInterstitialAds() {
  if (Blocked("inter")) return;
  if (!_initializeInterstitialAd) {
    EngineLog::Info("MaxAdAdapter --> InitializeInterstitialAds() --> InitializeInterstitialAd is : False");
    return;
  }
  if (_interstitialInitializationState != InitState::NotInitialized) return;
  _interstitialInitializationState = InitState::Initializing;
  SubscribeInterstitialHandlers();
  // Both this state and the map below must be set before the automatic load: LoadInterstitial
  // returns without a request when either is missing.
  _interstitialInitializationState = InitState::Initialized;
  _interstitialAdElements.emplace();
  const std::pair<InterstitialAdLevel, std::string> levels[] = {
      {InterstitialAdLevel::High, InterstitialHighAdUnitId()},
      {InterstitialAdLevel::Medium, InterstitialMediumAdUnitId()},
      {InterstitialAdLevel::Main, InterstitialMainAdUnitId()}};
  // NotLoaded is the one state from which LoadInterstitial sends a request, so every level begins
  // there. A level with an empty id gets an element too.
  for (const auto& [level, id] : levels) _interstitialAdElements->emplace(level, InterstitialAdElement(level, id, LoadState::NotLoaded));
  if (_options.AutoLoadInterstitialOnInit) LoadInterstitial(InterstitialAdLevel::High);
}

// ---- Loading --------------------------------------------------------------------------------

void MaxAdAdapterW3::LoadInterstitial() {
  // Checked here as well as in the per-level load, so the inherited state does not turn to Loading
  // when no request could follow.
  if (_interstitialInitializationState != InitState::Initialized || !_interstitialAdElements) return;
  _interstitialLoadState = LoadState::Loading;
  LoadInterstitial(InterstitialAdLevel::High);
}

void MaxAdAdapterW3::LoadInterstitial(InterstitialAdLevel interstitialAdLevel) {
  if (Blocked("inter") || _interstitialInitializationState != InitState::Initialized || !_interstitialAdElements)
    return;
  auto found = _interstitialAdElements->find(interstitialAdLevel);
  if (found == _interstitialAdElements->end()) return;
  // Only High is held back by the flag. Medium and Main are requested from OnLevelFailed while the
  // cycle is active and must pass. A successful load leaves the flag set, so further High requests
  // are ignored until ResetElements runs after the show.
  if (interstitialAdLevel == InterstitialAdLevel::High && _isInterstitialLoadCycleActive) return;
  _isInterstitialLoadCycleActive = true;
  InterstitialAdElement& element = found->second;
  if (element.InterstitialAdUnitId.empty())
    return LogMissingId("LoadInterstitial", "MaxInterstitialAdUnitId", element.InterstitialAdUnitId);
  // A level that is loading or already loaded gets no second SDK request.
  if (element.InterstitialLoadState != LoadState::NotLoaded) return;
  // Set before the SDK call: a failure handled during that call puts the level back to NotLoaded,
  // and a later assignment would overwrite it.
  element.InterstitialLoadState = LoadState::Loading;
  try {
    MaxSdk::LoadInterstitial(element.InterstitialAdUnitId);
  } catch (const std::exception& error) {
    // The level must not stay Loading for good: the throw counts as that level's failed load.
    EngineLog::Error(std::string("MaxAdAdapter --> LoadInterstitial() --> ") + error.what());
    // This can re-enter LoadInterstitial for the level below. The depth is bounded, as levels only
    // go down: High throws, Medium throws, Main throws, then OnLevelFailed schedules a retry or
    // gives up.
    OnLevelFailed(element);
  }
}

// Asks the SDK about each unit and does not rely on the stored LoadState, which changes only
// through this adapter's own steps and notices.
bool MaxAdAdapterW3::IsInterstitialReady() const {
  if (_interstitialInitializationState != InitState::Initialized || !_interstitialAdElements) return false;
  for (InterstitialAdLevel level : kLevels) {
    auto found = _interstitialAdElements->find(level);
    if (found != _interstitialAdElements->end() && MaxSdk::IsInterstitialReady(found->second.InterstitialAdUnitId))
      return true;
  }
  return false;
}

// The pointer reaches into the map, so the notice handlers change the stored element itself. Map
// nodes do not move, so it stays valid while the map exists.
InterstitialAdElement* MaxAdAdapterW3::FindElement(const std::string& adUnitId) {
  if (!_interstitialAdElements) return nullptr;
  for (InterstitialAdLevel level : kLevels) {
    auto found = _interstitialAdElements->find(level);
    if (found != _interstitialAdElements->end() && found->second.InterstitialAdUnitId == adUnitId) return &found->second;
  }
  return nullptr;
}

// Hands out a copy; changing it leaves the waterfall as it is.
std::optional<InterstitialAdElement> MaxAdAdapterW3::Element(InterstitialAdLevel level) const {
  if (!_interstitialAdElements) return std::nullopt;
  auto found = _interstitialAdElements->find(level);
  if (found == _interstitialAdElements->end()) return std::nullopt;
  return found->second;
}

void MaxAdAdapterW3::OnInterstitialLoadedEvent(const std::string& adUnitId, const admediation::AdInfo& adInfo) {
  InterstitialAdElement* element = FindElement(adUnitId);
  if (!element) return;  // not a unit of the waterfall
  // A load at any level ends the run of failed cycles, so the next wait starts again from the
  // shortest, 2 s.
  _retryAttemptInterstitial = 0;
  _interstitialLoadState = LoadState::Loaded;
  // Both states are set before the loaded notice is raised, so a listener that looks at them sees
  // Loaded.
  element->InterstitialLoadState = LoadState::Loaded;
  RaiseInterstitialAdLoaded();
  VelmoLoggingCollector::LogMaxAdLoaded(LogAdType(adUnitId), adUnitId, &adInfo);
}

void MaxAdAdapterW3::OnInterstitialLoadFailedEvent(const std::string& adUnitId, const admediation::ErrorInfo& errorInfo) {
  InterstitialAdElement* element = FindElement(adUnitId);
  if (!element) return;  // not a unit of the waterfall
  // Recorded before the next level is tried; should that one fail within its own call, the records
  // still follow the waterfall's order.
  VelmoLoggingCollector::LogMaxAdLoadFailed(LogAdType(adUnitId), adUnitId, &errorInfo);
  OnLevelFailed(*element);
}

void MaxAdAdapterW3::OnLevelFailed(InterstitialAdElement& element) {
  // Without this the level would be skipped as Loading in the next cycle, and nothing would pass
  // the load further down.
  element.InterstitialLoadState = LoadState::NotLoaded;
  switch (element.AdLevel) {
    case InterstitialAdLevel::High: return LoadInterstitial(InterstitialAdLevel::Medium);
    case InterstitialAdLevel::Medium: return LoadInterstitial(InterstitialAdLevel::Main);
    case InterstitialAdLevel::Main: break;
  }
  if (_options.AutoRetryInterstitialOnLoadFail) {
    // During the wait the flag stays set, so a High request from elsewhere does not start a second
    // cycle. The load-failed notice is not raised on this path either; it comes only when
    // automatic retry is off.
    ScheduleRetry(
        _retryAttemptInterstitial,
        [](MaxAdAdapter& base) {
          // The cast relies on the retry being handed the adapter that scheduled it. The flag is
          // cleared before the load, as High would otherwise be ignored.
          auto& self = static_cast<MaxAdAdapterW3&>(base);
          self._isInterstitialLoadCycleActive = false;
          self.LoadInterstitial(InterstitialAdLevel::High);
        },
        kCycleRetryCap);
    return;
  }
  _interstitialLoadState = LoadState::NotLoaded;
  _isInterstitialLoadCycleActive = false;
  RaiseInterstitialAdLoadFailed();
}

// ---- Showing --------------------------------------------------------------------------------

void MaxAdAdapterW3::ShowInterstitial(std::function<void(bool)> onComplete) {
  // Answers the paths that end without a show, and accepts an empty callback. It refers to
  // onComplete, so it must not be used after the move below.
  auto answer = [&onComplete](bool shown) {
    if (onComplete) onComplete(shown);
  };
  if (_initializationState != InitState::Initialized) {
    EngineLog::Info("ShowInterstitial() --> Not initialized!");
    return answer(false);
  }
  // A show is on screen: the new request is turned away, the pending one keeps its answer.
  if (_interstitialShown) return answer(false);
  // A late start: the part is initialized now for later requests, but this one is still answered
  // false.
  if (_interstitialInitializationState == InitState::NotInitialized || !_interstitialAdElements) {
    InitializeInterstitialAds();
    return answer(false);
  }
  if (IsInterstitialReady()) {
    for (InterstitialAdLevel level : kLevels) {
      auto found = _interstitialAdElements->find(level);
      if (found == _interstitialAdElements->end()) continue;
      const std::string& id = found->second.InterstitialAdUnitId;
      // The walk does not step over an empty id to a lower level; the waterfall expects all three
      // to be set.
      if (id.empty()) {
        LogMissingId("ShowInterstitial", "MaxInterstitialAdUnitId", id);
        return answer(false);
      }
      if (MaxSdk::IsInterstitialReady(id)) {
        // A non-empty _interstitialShown is the mark of a pending show, so a missing callback is
        // replaced by one that does nothing; an empty function would let a second show in. It is
        // stored before the SDK call, so a notice raised during that call finds it.
        _interstitialShown = onComplete ? std::move(onComplete) : [](bool) {};
        SetAudioMuted(true);
        MaxSdk::ShowInterstitial(id);
        return;
      }
      EngineLog::Info(std::string("MaxAdAdapter --> ShowInterstitial() --> Interstitial Not Ready for : ") +
                      InterstitialAdLevelName(level) + " = " + id + "!");
    }
  }
  // Nothing was shown, so a load is requested for a later show. If a cycle is already running the
  // request is ignored.
  if (_options.AutoLoadInterstitialOnShowFail) LoadInterstitial(InterstitialAdLevel::High);
  answer(false);
}

// Ends the cycle after a show: every level returns to NotLoaded, including one still loaded but
// not shown. Clearing the flag is what lets the reload at High begin. The map must already exist.
void MaxAdAdapterW3::ResetElements() {
  for (auto& [level, element] : *_interstitialAdElements) element.InterstitialLoadState = LoadState::NotLoaded;
  _isInterstitialLoadCycleActive = false;
}

void MaxAdAdapterW3::OnInterstitialDisplayed(const std::string& adUnitId, const admediation::AdInfo& adInfo) {
  VelmoLoggingCollector::LogMaxAdShown(LogAdType(adUnitId), adUnitId, &adInfo);
}

void MaxAdAdapterW3::OnInterstitialDisplayFailed(const std::string& adUnitId,
                                                 const admediation::ErrorInfo& errorInfo,
                                                 const admediation::AdInfo& adInfo) {
  VelmoLoggingCollector::LogMaxAdShowFailed(LogAdType(adUnitId), adUnitId, &errorInfo, &adInfo);
  ResetElements();
  // Unmuted and answered before the reload, whatever the SDK's load does.
  SetAudioMuted(false);
  // The field is emptied before the callback runs, so a new show requested from inside it is not
  // turned away as pending.
  if (auto callback = std::exchange(_interstitialShown, nullptr)) callback(false);
  if (_options.AutoLoadInterstitialOnShowFail) LoadInterstitial(InterstitialAdLevel::High);
  RaiseInterstitialAdFailedToDisplay();
}

// Same order as a failed display, but the answer is true and the reload follows the after-dismiss
// option. The elements are reset first, or the reload would be ignored as part of the old cycle.
void MaxAdAdapterW3::OnInterstitialHidden() {
  ResetElements();
  SetAudioMuted(false);
  if (auto callback = std::exchange(_interstitialShown, nullptr)) callback(true);
  if (_options.AutoLoadInterstitialAfterDismiss) LoadInterstitial(InterstitialAdLevel::High);
  RaiseInterstitialAdDismissed();
}

// ---- QA ad types ----------------------------------------------------------------------------

std::string MaxAdAdapterW3::LogAdType(const std::string& adUnitId) const {
  if (_interstitialAdElements) {
    for (InterstitialAdLevel level : kLevels) {
      auto found = _interstitialAdElements->find(level);
      if (found == _interstitialAdElements->end() || found->second.InterstitialAdUnitId != adUnitId) continue;
      if (level == InterstitialAdLevel::High) return "interstitial_high";
      if (level == InterstitialAdLevel::Medium) return "interstitial_medium";
      return "interstitial";
    }
  }
  return "interstitial";
}

std::optional<std::string> MaxAdAdapterW3::RevenueLogAdType(const std::string& adUnitId) const {
  if (!_interstitialAdElements) return std::nullopt;
  // Membership is tested first because LogAdType answers "interstitial" both for Main and for a
  // unit it does not know.
  for (const auto& [level, element] : *_interstitialAdElements)
    if (element.InterstitialAdUnitId == adUnitId) return LogAdType(adUnitId);
  return std::nullopt;
}

}  // namespace Velmo::AdService::Adapters::Max
