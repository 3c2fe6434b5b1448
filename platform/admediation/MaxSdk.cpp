/*
 * Plays the ad SDK inside the process: it logs the SDK calls, takes start-up, load and show
 * outcomes from scripts, and raises the matching events on MaxSdkCallbacks. The entry points share
 * one State, whose mutex is released before events are raised, so a subscriber may call straight
 * back in. A load runs from StartLoad through Resolve to a loaded or failed event. A full-screen
 * show uses up the loaded ad, puts it on AdScreen and finishes in EndShow when it closes. A banner
 * has to be created first, and its strip appears once it is both loaded and shown.
 */
#include "platform/admediation/MaxSdk.h"

#include <deque>
#include <map>
#include <mutex>

#include "platform/admediation/MaxSdkCallbacks.h"
#include "platform/admediation/MaxSdkException.h"
#include "platform/engine/MainLoop.h"
#include "platform/scripted/AdScreen.h"
#include "platform/scripted/AdScript.h"
#include "platform/scripted/CallsOfKind.h"

namespace admediation {

namespace {
using scripted::AdScreen;
using scripted::CallbackDelivery;
using scripted::CallbackThread;
using scripted::LoadOutcome;
using scripted::ShowOutcome;

// Selects the event set, the reported format text and, for the two full-screen formats, the map of
// loaded ads.
enum class Format { Banner, Interstitial, Rewarded };

// The flags are independent: shown records that the banner is wanted and may be set before loaded,
// and the strip is drawn when both hold.
struct BannerState {
  BannerPosition position = BannerPosition::BottomCenter;
  bool loaded = false, shown = false, autoRefresh = true;
};

// Reported for a unit that has no value from SetRevenue.
constexpr double kDefaultRevenue = 0.0005;
constexpr char kNetworkName[] = "LocalNetwork";

// The mutex guards the plain members; script is reached without it. An entry in inits serves one
// InitializeSdk call, and initWaiting is true between a start-up scripted as WhenTold and
// CompleteInitialization.
struct State {
  std::mutex mutex;
  std::vector<MaxSdk::Call> calls;
  std::deque<MaxSdk::InitOutcome> inits;
  bool initialized = false, initWaiting = false;
  std::optional<bool> hasUserConsent, doNotSell;
  CallbackThread noticeThread = CallbackThread::MainLoop;
  std::map<std::string, bool> interstitials, rewarded;  // loaded, by unit
  std::map<std::string, BannerState> banners;
  std::map<std::string, double> revenue;
  int creatives = 0;
  scripted::AdScript script;
};
State& Shared() {
  // Never destroyed: the runtime's ad strategy lives for the process and still calls the SDK
  // from its destructor while the process exits.
  static State& state = *new State;
  return state;
}

// Takes the mutex itself, and std::mutex is not recursive, so a caller already holding it must
// append to calls directly, as LoadBanner does.
void Record(MaxSdk::Call call) {
  std::lock_guard lock(Shared().mutex);
  Shared().calls.push_back(std::move(call));
}

MaxSdk::Call Plain(MaxSdk::Kind kind, std::string unit = {}) {
  MaxSdk::Call call;
  call.kind = kind;
  call.adUnitId = std::move(unit);
  return call;
}

MaxSdk::Call Parameter(MaxSdk::Kind kind, std::string unit, std::string key, std::string value) {
  MaxSdk::Call call = Plain(kind, std::move(unit));
  call.key = std::move(key);
  call.value = std::move(value);
  return call;
}

MaxSdkCallbacks::AdEvents& EventsOf(Format format) {
  switch (format) {
    case Format::Banner: return MaxSdkCallbacks::Banner();
    case Format::Interstitial: return MaxSdkCallbacks::Interstitial();
    case Format::Rewarded: return MaxSdkCallbacks::Rewarded();
  }
  return MaxSdkCallbacks::Banner();
}

const char* FormatText(Format format) {
  switch (format) {
    case Format::Banner: return "BANNER";
    case Format::Interstitial: return "INTER";
    case Format::Rewarded: return "REWARDED";
  }
  return "";
}

// Locks the mutex, so it must be called without it.
AdInfo InfoOf(Format format, const std::string& unit, const std::string& placement = {}) {
  std::lock_guard lock(Shared().mutex);
  AdInfo info;
  info.adUnitIdentifier = unit;
  info.adFormat = FormatText(format);
  info.networkName = kNetworkName;
  if (!placement.empty()) info.placement = placement;
  // Looked up with find because operator[] would insert a zero for an unknown unit and hide the
  // default from then on.
  auto revenue = Shared().revenue.find(unit);
  info.revenue = revenue == Shared().revenue.end() ? kDefaultRevenue : revenue->second;
  info.revenuePrecision = "exact";
  info.latencyMillis = 500;
  // Each AdInfo built takes a new number, so a load may report creative-1 and the show of that
  // same ad creative-2.
  info.creativeIdentifier = "creative-" + std::to_string(++Shared().creatives);
  return info;
}

CallbackThread NoticeThread() {
  std::lock_guard lock(Shared().mutex);
  return Shared().noticeThread;
}

// The lambda borrows the arguments by reference, so Now has to finish running it before this
// function returns; a deferred delivery would need copies.
void PayRevenue(Format format, const std::string& unit, const AdInfo& info) {
  CallbackDelivery::Now(NoticeThread(), [&] { EventsOf(format).OnAdRevenuePaidEvent.RaiseEach(MaxCallbackFailure(), unit, info); });
}

// The caller must hold the mutex while it uses the returned map. Anything but Rewarded gets the
// interstitial map, so banners must not be passed.
std::map<std::string, bool>& FullScreenAds(Format format) {
  return format == Format::Rewarded ? Shared().rewarded : Shared().interstitials;
}

// The "max:" prefix is part of the banner's key on AdScreen; hiding it and asking whether it is
// shown must use the same prefix.
void ShowBannerStrip(const std::string& unit) { AdScreen::ShowBanner("max:" + unit, "Banner ad (" + unit + ")"); }

// The end of one load, on the main thread.
void Resolve(Format format, const std::string& unit, const LoadOutcome& outcome) {
  auto& state = Shared();
  // A held load changes no state and raises nothing. The script keeps a continuation that comes
  // back here with the eventual answer, and another Hold would park it again.
  if (outcome.kind == LoadOutcome::Kind::Hold) {
    state.script.Hold(unit, [format, unit](const LoadOutcome& answer) { Resolve(format, unit, answer); });
    return;
  }
  bool filled = outcome.kind == LoadOutcome::Kind::Fill;
  bool showBanner = false;
  {
    std::lock_guard lock(state.mutex);
    if (format == Format::Banner) {
      auto banner = state.banners.find(unit);
      if (banner == state.banners.end()) return;  // destroyed meanwhile
      // Only ever set, so a failed refresh leaves an earlier banner counted as loaded.
      if (filled) banner->second.loaded = true;
      showBanner = filled && banner->second.shown;
    } else {
      // Unlike a banner, a full-screen unit becomes not ready when a load fails, even if an
      // earlier ad was waiting.
      FullScreenAds(format)[unit] = filled;
    }
  }
  auto& events = EventsOf(format);
  if (filled) {
    // The strip goes up before the loaded event, so subscribers run after it has been drawn.
    if (showBanner) ShowBannerStrip(unit);
    events.OnAdLoadedEvent.RaiseEach(MaxCallbackFailure(), unit, InfoOf(format, unit));
  } else {
    events.OnAdLoadFailedEvent.RaiseEach(MaxCallbackFailure(), unit, ErrorInfo{outcome.code, outcome.message});
  }
}

// The call is logged before the outcome is known, so a load that throws still appears in the log.
// A Throw outcome reaches the caller as an exception without an event, and a Hold is parked at
// once; the rest reach Resolve from the main loop after their delay.
void StartLoad(Format format, MaxSdk::Kind kind, const std::string& unit) {
  Record(Plain(kind, unit));
  LoadOutcome outcome = Shared().script.NextLoad(unit);
  if (outcome.kind == LoadOutcome::Kind::Throw) throw MaxSdkException(outcome.message);
  if (outcome.kind == LoadOutcome::Kind::Hold) {
    Resolve(format, unit, outcome);
    return;
  }
  CallbackDelivery::After(outcome.delay, CallbackThread::MainLoop, [format, unit, outcome] { Resolve(format, unit, outcome); });
}

// Runs when the full-screen ad closes. The script decides whether the reward comes before or after
// the hidden event; a reward at the video's end is granted by the timer in StartShow instead.
// Interstitials never grant one, whatever the script says.
void EndShow(Format format, const std::string& unit, const AdInfo& info, ShowOutcome::Reward reward) {
  auto& events = EventsOf(format);
  auto grant = [&] {
    if (format == Format::Rewarded)
      events.OnAdReceivedRewardEvent.RaiseEach(MaxCallbackFailure(), unit, Reward{}, info);
  };
  if (reward == ShowOutcome::Reward::BeforeClose) grant();
  events.OnAdHiddenEvent.RaiseEach(MaxCallbackFailure(), unit, info);
  if (reward == ShowOutcome::Reward::AfterClose) grant();
}

void StartShow(Format format, MaxSdk::Kind kind, const std::string& unit, const std::string& placement) {
  MaxSdk::Call call = Plain(kind, unit);
  call.key = placement;
  Record(std::move(call));
  auto& events = EventsOf(format);
  // Built once and reused, so the displayed, revenue, reward and hidden events of one show carry
  // the same creative identifier.
  AdInfo info = InfoOf(format, unit, placement);
  bool ready;
  {
    std::lock_guard lock(Shared().mutex);
    auto& ads = FullScreenAds(format);
    // A unit that was never loaded gets a false entry here and counts as not ready. The flag is
    // cleared before the outcome is known, so even a show that then fails needs a new load.
    ready = ads[unit];
    ads[unit] = false;
  }
  if (!ready) {
    events.OnAdDisplayFailedEvent.RaiseEach(MaxCallbackFailure(), unit, ErrorInfo{-24, "Ad not ready"}, info);
    return;
  }
  // Asked only for a ready ad; a show that comes too early leaves the script alone.
  ShowOutcome outcome = Shared().script.NextShow(unit);
  if (outcome.kind == ShowOutcome::Kind::FailToShow) {
    events.OnAdDisplayFailedEvent.RaiseEach(MaxCallbackFailure(), unit, ErrorInfo{outcome.code, outcome.message}, info);
    return;
  }
  events.OnAdDisplayedEvent.RaiseEach(MaxCallbackFailure(), unit, info);
  PayRevenue(format, unit, info);
  std::string text = std::string(format == Format::Rewarded ? "Rewarded" : "Interstitial") + " ad (" + unit + ")";
  auto reward = outcome.reward;
  // The close handler runs after this function has returned, so it holds copies of everything it
  // needs.
  uint64_t id = AdScreen::ShowFullScreen(text, [format, unit, info, reward] { EndShow(format, unit, info, reward); });
  // Without a closeAfter no timer is set, and the ad stays until something else closes it, such as
  // CloseShownAd.
  if (outcome.closeAfter)
    engine::MainLoop::Current().AddTimer(*outcome.closeAfter, engine::TimeBase::Real, [id] { AdScreen::CloseFullScreen(id); });
  if (reward == ShowOutcome::Reward::AtVideoEnd && format == Format::Rewarded)
    engine::MainLoop::Current().AddTimer(outcome.videoLength, engine::TimeBase::Real, [id, unit, info] {
      // The id ties the reward to this very show: an ad closed after 2 seconds of a 5 second video
      // earns nothing, while one still open at 5 seconds does.
      if (AdScreen::IsFullScreenShown(id))
        MaxSdkCallbacks::Rewarded().OnAdReceivedRewardEvent.RaiseEach(MaxCallbackFailure(), unit, Reward{}, info);
    });
}

// Ready takes both a loaded ad and the script's consent. The lookup adds no entry, and the lock is
// released before the script is asked.
bool FullScreenReady(Format format, const std::string& unit) {
  {
    std::lock_guard lock(Shared().mutex);
    auto& ads = FullScreenAds(format);
    auto found = ads.find(unit);
    if (found == ads.end() || !found->second) return false;
  }
  return Shared().script.CanShow(unit);
}

// The flag is set before the event, so a subscriber that calls IsInitialized gets true, and the
// lock is dropped so that this call does not deadlock.
void DeliverInitialized() {
  {
    std::lock_guard lock(Shared().mutex);
    Shared().initialized = true;
  }
  MaxSdkCallbacks::OnSdkInitializedEvent().RaiseEach(MaxCallbackFailure(), SdkConfiguration{});
}
}  // namespace

void MaxSdk::InitializeSdk(std::vector<std::string> adUnitIds) {
  Call call = Plain(Kind::InitializeSdk);
  call.adUnitIds = std::move(adUnitIds);
  Record(std::move(call));
  // Stands when no outcome is queued: initialization succeeds with a zero delay.
  InitOutcome outcome;
  CallbackThread thread;
  {
    std::lock_guard lock(Shared().mutex);
    if (!Shared().inits.empty()) {
      outcome = Shared().inits.front();
      Shared().inits.pop_front();
    }
    // Nothing is scheduled for this outcome; the flag lets CompleteInitialization deliver the
    // notice later.
    if (outcome.kind == InitOutcome::Kind::WhenTold) Shared().initWaiting = true;
    // Copied now, so a later SetNoticeThread does not move a start-up that is already scheduled.
    thread = Shared().noticeThread;
  }
  if (outcome.kind == InitOutcome::Kind::Throw) throw MaxSdkException(outcome.message);
  if (outcome.kind == InitOutcome::Kind::Initialize) CallbackDelivery::After(outcome.delay, thread, DeliverInitialized);
}

bool MaxSdk::IsInitialized() {
  std::lock_guard lock(Shared().mutex);
  return Shared().initialized;
}

void MaxSdk::SetHasUserConsent(bool hasUserConsent) {
  Call call = Plain(Kind::SetHasUserConsent);
  call.flag = hasUserConsent;
  Record(std::move(call));
  std::lock_guard lock(Shared().mutex);
  Shared().hasUserConsent = hasUserConsent;
}

void MaxSdk::SetDoNotSell(bool doNotSell) {
  Call call = Plain(Kind::SetDoNotSell);
  call.flag = doNotSell;
  Record(std::move(call));
  std::lock_guard lock(Shared().mutex);
  Shared().doNotSell = doNotSell;
}

// The extra parameters at all four scopes are only logged; no load or show reads them. This one
// applies to no single unit and leaves adUnitId empty.
void MaxSdk::SetExtraParameter(const std::string& key, const std::string& value) {
  Record(Parameter(Kind::SetExtraParameter, {}, key, value));
}
void MaxSdk::SetBannerExtraParameter(const std::string& adUnitId, const std::string& key, const std::string& value) {
  Record(Parameter(Kind::SetBannerExtraParameter, adUnitId, key, value));
}
void MaxSdk::SetInterstitialExtraParameter(const std::string& adUnitId, const std::string& key,
                                           const std::string& value) {
  Record(Parameter(Kind::SetInterstitialExtraParameter, adUnitId, key, value));
}
void MaxSdk::SetRewardedAdExtraParameter(const std::string& adUnitId, const std::string& key,
                                         const std::string& value) {
  Record(Parameter(Kind::SetRewardedAdExtraParameter, adUnitId, key, value));
}

void MaxSdk::SetCreativeDebuggerEnabled(bool enabled) {
  Call call = Plain(Kind::SetCreativeDebuggerEnabled);
  call.flag = enabled;
  Record(std::move(call));
}
// Neither debugger opens anything; the log entry is the whole effect.
void MaxSdk::ShowMediationDebugger() { Record(Plain(Kind::ShowMediationDebugger)); }
void MaxSdk::ShowCreativeDebugger() { Record(Plain(Kind::ShowCreativeDebugger)); }

// Must come before LoadBanner and ShowBanner, which do nothing but log for an unknown unit.
// Creating the same unit again replaces its state: not loaded, not shown, auto-refresh on.
void MaxSdk::CreateBanner(const std::string& adUnitId, BannerPosition position) {
  Call call = Plain(Kind::CreateBanner, adUnitId);
  call.position = position;
  Record(std::move(call));
  std::lock_guard lock(Shared().mutex);
  Shared().banners[adUnitId] = BannerState{position};
}

void MaxSdk::SetBannerBackgroundColor(const std::string& adUnitId, Color color) {
  Call call = Plain(Kind::SetBannerBackgroundColor, adUnitId);
  call.color = color;
  Record(std::move(call));
}

// The flag matters only to RefreshBanner; explicit loads go ahead regardless.
void MaxSdk::StopBannerAutoRefresh(const std::string& adUnitId) {
  Record(Plain(Kind::StopBannerAutoRefresh, adUnitId));
  std::lock_guard lock(Shared().mutex);
  if (auto banner = Shared().banners.find(adUnitId); banner != Shared().banners.end()) banner->second.autoRefresh = false;
}

void MaxSdk::StartBannerAutoRefresh(const std::string& adUnitId) {
  Record(Plain(Kind::StartBannerAutoRefresh, adUnitId));
  std::lock_guard lock(Shared().mutex);
  if (auto banner = Shared().banners.find(adUnitId); banner != Shared().banners.end()) banner->second.autoRefresh = true;
}

void MaxSdk::LoadBanner(const std::string& adUnitId) {
  {
    std::lock_guard lock(Shared().mutex);
    if (!Shared().banners.count(adUnitId)) {
      // Appended directly because Record would lock the mutex already held here. The normal path
      // is logged by StartLoad, so either way the call appears once.
      Shared().calls.push_back(Plain(Kind::LoadBanner, adUnitId));
      return;  // no banner was created for the unit
    }
  }
  StartLoad(Format::Banner, Kind::LoadBanner, adUnitId);
}

void MaxSdk::ShowBanner(const std::string& adUnitId) {
  Record(Plain(Kind::ShowBanner, adUnitId));
  bool loaded;
  {
    std::lock_guard lock(Shared().mutex);
    auto banner = Shared().banners.find(adUnitId);
    if (banner == Shared().banners.end()) return;
    banner->second.shown = true;
    loaded = banner->second.loaded;
  }
  // The wish to show is already stored, so Resolve draws the strip when a fill arrives.
  if (!loaded) return;
  ShowBannerStrip(adUnitId);
  PayRevenue(Format::Banner, adUnitId, InfoOf(Format::Banner, adUnitId));
}

// Clearing shown keeps a later fill from drawing the strip again. The loaded flag stays, so the
// next ShowBanner can draw it at once.
void MaxSdk::HideBanner(const std::string& adUnitId) {
  Record(Plain(Kind::HideBanner, adUnitId));
  {
    std::lock_guard lock(Shared().mutex);
    if (auto banner = Shared().banners.find(adUnitId); banner != Shared().banners.end()) banner->second.shown = false;
  }
  AdScreen::HideBanner("max:" + adUnitId);
}

// A load still under way finds no entry for the unit in Resolve and ends without an event.
void MaxSdk::DestroyBanner(const std::string& adUnitId) {
  Record(Plain(Kind::DestroyBanner, adUnitId));
  {
    std::lock_guard lock(Shared().mutex);
    Shared().banners.erase(adUnitId);
  }
  AdScreen::HideBanner("max:" + adUnitId);
}

void MaxSdk::LoadInterstitial(const std::string& adUnitId) { StartLoad(Format::Interstitial, Kind::LoadInterstitial, adUnitId); }
bool MaxSdk::IsInterstitialReady(const std::string& adUnitId) { return FullScreenReady(Format::Interstitial, adUnitId); }
// The last argument, the custom data, is ignored; the placement goes into the log entry and the
// AdInfo.
void MaxSdk::ShowInterstitial(const std::string& adUnitId, const std::string& placement, const std::string&) {
  StartShow(Format::Interstitial, Kind::ShowInterstitial, adUnitId, placement);
}

void MaxSdk::LoadRewardedAd(const std::string& adUnitId) { StartLoad(Format::Rewarded, Kind::LoadRewardedAd, adUnitId); }
bool MaxSdk::IsRewardedAdReady(const std::string& adUnitId) { return FullScreenReady(Format::Rewarded, adUnitId); }
void MaxSdk::ShowRewardedAd(const std::string& adUnitId, const std::string& placement, const std::string&) {
  StartShow(Format::Rewarded, Kind::ShowRewardedAd, adUnitId, placement);
}

void MaxSdk::ScriptInit(InitOutcome outcome) {
  std::lock_guard lock(Shared().mutex);
  Shared().inits.push_back(std::move(outcome));
}

// The waiting flag is cleared under the lock, so one held start-up is completed once and a second
// call returns false. The thread is read now, not when InitializeSdk was called.
bool MaxSdk::CompleteInitialization() {
  CallbackThread thread;
  {
    std::lock_guard lock(Shared().mutex);
    if (!Shared().initWaiting) return false;
    Shared().initWaiting = false;
    thread = Shared().noticeThread;
  }
  CallbackDelivery::Now(thread, DeliverInitialized);
  return true;
}

// The reference stays valid for the whole process, because the shared state is never destroyed.
scripted::AdScript& MaxSdk::Script() { return Shared().script; }

bool MaxSdk::RefreshBanner(const std::string& adUnitId) {
  {
    std::lock_guard lock(Shared().mutex);
    auto banner = Shared().banners.find(adUnitId);
    if (banner == Shared().banners.end() || !banner->second.loaded || !banner->second.autoRefresh) return false;
  }
  LoadOutcome outcome = Shared().script.NextLoad(adUnitId);
  // No caller asked for this load, so a scripted throw becomes a load failure with code -1 and the
  // same message.
  if (outcome.kind == LoadOutcome::Kind::Throw) outcome = LoadOutcome::NoFill(-1, outcome.message);
  // Resolved at once, without the outcome's delay. A held outcome also returns true, although its
  // event is still to come.
  Resolve(Format::Banner, adUnitId, outcome);
  return true;
}

bool MaxSdk::CloseShownAd() { return AdScreen::CloseFullScreen(); }

void MaxSdk::SetRevenue(const std::string& adUnitId, double revenue) {
  std::lock_guard lock(Shared().mutex);
  Shared().revenue[adUnitId] = revenue;
}

void MaxSdk::SetNoticeThread(scripted::CallbackThread thread) {
  std::lock_guard lock(Shared().mutex);
  Shared().noticeThread = thread;
}

// Empty until SetHasUserConsent is called, which tells an unanswered question from a refusal.
std::optional<bool> MaxSdk::HasUserConsent() {
  std::lock_guard lock(Shared().mutex);
  return Shared().hasUserConsent;
}

std::optional<bool> MaxSdk::DoNotSell() {
  std::lock_guard lock(Shared().mutex);
  return Shared().doNotSell;
}

bool MaxSdk::IsBannerShowing(const std::string& adUnitId) { return AdScreen::IsBannerShown("max:" + adUnitId); }

// Returns a copy, so the caller can walk through it while further calls are being logged.
std::vector<MaxSdk::Call> MaxSdk::Calls() {
  std::lock_guard lock(Shared().mutex);
  return Shared().calls;
}

std::vector<MaxSdk::Call> MaxSdk::Calls(Kind kind) {
  std::lock_guard lock(Shared().mutex);
  return scripted::CallsOfKind(Shared().calls, kind);
}

void MaxSdk::ResetForTesting() {
  MaxSdkCallbacks::ClearForTesting();
  auto& state = Shared();
  // Done before the lock is taken, as elsewhere the script is used without the mutex held.
  state.script.Reset(LoadOutcome::Fill(), ShowOutcome::Close(std::nullopt));
  std::lock_guard lock(state.mutex);
  state.calls.clear();
  state.inits.clear();
  state.initialized = state.initWaiting = false;
  state.hasUserConsent.reset();
  state.doNotSell.reset();
  state.noticeThread = CallbackThread::MainLoop;
  state.interstitials.clear();
  state.rewarded.clear();
  state.banners.clear();
  state.revenue.clear();
  // The next AdInfo is creative-1 again, so identifiers repeat from one test to the next.
  state.creatives = 0;
}

}  // namespace admediation
