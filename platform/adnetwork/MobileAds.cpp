/*
 * Runs the scripted ad-network SDK around one shared State: calls are recorded, outcomes are taken
 * from queues or the script, and answers go back through Deliver, which runs a callback or queues
 * it as the delivery mode says. Tests set outcomes first, then drive held initializations, queued
 * callbacks, banner refreshes and clicks by hand. The State mutex is not recursive and the lab
 * helpers lock it themselves, so callbacks, refreshers and reset hooks run only after it is
 * released. ResetForTesting brings the State back to its defaults between tests.
 */
#include "platform/adnetwork/MobileAds.h"

#include <deque>
#include <map>
#include <mutex>
#include <stdexcept>

#include "platform/adnetwork/FullScreenAd.h"
#include "platform/adnetwork/NetworkLab.h"
#include "platform/engine/MainLoop.h"
#include "platform/scripted/AdScreen.h"
#include "platform/scripted/CallbackDelivery.h"
#include "platform/scripted/CallsOfKind.h"

namespace adnetwork {

namespace {
using scripted::CallbackDelivery;
using scripted::CallbackThread;
using scripted::LoadOutcome;
using scripted::ShowOutcome;

// The weak owner tells RefreshBanner when the banner behind an entry is gone, so that the entry
// can be dropped.
struct RefreshEntry {
  std::weak_ptr<void> owner;
  lab::Refresher refresh;
};

// The mutex guards the fields except script, which is handed out by reference and used without
// this lock.
struct State {
  std::mutex mutex;
  std::vector<MobileAds::Call> calls;
  std::deque<MobileAds::InitOutcome> inits;
  std::vector<MobileAds::InitCompletion> waiting;
  RequestConfiguration configuration;
  MobileAds::Delivery delivery = MobileAds::Delivery::Inline;
  std::deque<std::function<void()>> pending;
  std::map<std::string, AdValue> paid;
  std::multimap<std::string, RefreshEntry> refreshers;
  std::vector<std::function<void()>> resets;
  bool inspector = true;
  int responses = 0;
  uint64_t onScreenId = 0;
  std::weak_ptr<FullScreenAd> onScreen;
  scripted::AdScript script;
};
State& Shared() {
  // Never destroyed: the runtime's ad strategy lives for the process and still calls the SDK
  // from its destructor while the process exits.
  static State& state = *new State;
  return state;
}

void OpenInspector(MobileAds::AdInspectorClosed onClosed) {
  lab::Record(lab::CallOf(MobileAds::Kind::OpenAdInspector, {}));
  if (onClosed) lab::Deliver([onClosed] { onClosed(nullptr); });
}

void Complete(const MobileAds::InitCompletion& onComplete) {
  if (onComplete) lab::Deliver([onComplete] { onComplete(InitializationStatus{}); });
}
}  // namespace

namespace lab {

// Takes the mutex itself, so it must not be called with that lock held.
void Record(MobileAds::Call call) {
  std::lock_guard lock(Shared().mutex);
  Shared().calls.push_back(std::move(call));
}

MobileAds::Call CallOf(MobileAds::Kind kind, std::string adUnitId, AdFormat format) {
  MobileAds::Call call;
  call.kind = kind;
  call.adUnitId = std::move(adUnitId);
  call.format = format;
  return call;
}

scripted::AdScript& Script() { return Shared().script; }

void Deliver(std::function<void()> callback) {
  MobileAds::Delivery delivery;
  {
    std::lock_guard lock(Shared().mutex);
    delivery = Shared().delivery;
    // The callback waits in arrival order until DeliverPendingCallbacks runs it.
    if (delivery == MobileAds::Delivery::WhenDelivered) {
      Shared().pending.push_back(std::move(callback));
      return;
    }
  }
  // Runs outside the lock, since a subscriber may well call the SDK again and would block on the
  // mutex.
  CallbackDelivery::Now(delivery == MobileAds::Delivery::WorkerThread ? CallbackThread::SdkThread : CallbackThread::MainLoop,
                        callback);
}

ResponseInfo NewResponse(const std::string& adUnitId) {
  std::lock_guard lock(Shared().mutex);
  ResponseInfo info;
  info.loadedAdapter = AdapterResponseInfo{"LocalAdSource", 500};
  // The counter is shared by all units: after a reset, a fill of "a" and then one of "b" get the
  // ids "a#1" and "b#2".
  info.responseId = adUnitId + "#" + std::to_string(++Shared().responses);
  return info;
}

AdValue PaidValue(const std::string& adUnitId) {
  std::lock_guard lock(Shared().mutex);
  auto found = Shared().paid.find(adUnitId);
  if (found != Shared().paid.end()) return found->second;
  // A unit with no value set earns 1000 millionths, which is 0.001 USD.
  return AdValue{1000, "USD", AdValue::PrecisionType::Precise};
}

namespace {
using LoadDone = std::function<void(const LoadOutcome&)>;
// A held answer may itself be a hold: it waits again.
void Finish(const std::string& unit, const std::shared_ptr<LoadDone>& done, const LoadOutcome& answer) {
  if (answer.kind == LoadOutcome::Kind::Hold) {
    // The completion is shared so that each further hold can pass it on without copying the
    // function.
    Script().Hold(unit, [unit, done](const LoadOutcome& next) { Finish(unit, done, next); });
    return;
  }
  (*done)(answer);
}
}  // namespace

// The call is recorded before its outcome is drawn, so a load that throws is still on record. A
// throw reaches the caller directly and done is never run; other outcomes arrive through Finish.
void Load(MobileAds::Call call, std::function<void(const LoadOutcome&)> done) {
  std::string unit = call.adUnitId;
  Record(std::move(call));
  LoadOutcome outcome = Script().NextLoad(unit);
  if (outcome.kind == LoadOutcome::Kind::Throw) throw std::runtime_error(outcome.message);
  auto shared = std::make_shared<LoadDone>(std::move(done));
  if (outcome.kind == LoadOutcome::Kind::Hold) {
    // A held load skips the delay and waits in the script under its unit until it is given another
    // answer.
    Finish(unit, shared, outcome);
    return;
  }
  CallbackDelivery::After(outcome.delay, CallbackThread::MainLoop, [unit, shared, outcome] { Finish(unit, shared, outcome); });
}

void LoadUnrecorded(const std::string& adUnitId, std::function<void(const LoadOutcome&)> done) {
  LoadOutcome outcome = Script().NextLoad(adUnitId);
  // Here a scripted throw becomes a no-fill with code -1 and no delay, so the caller hears of it
  // through done and needs no exception handling.
  if (outcome.kind == LoadOutcome::Kind::Throw) outcome = LoadOutcome::NoFill(-1, outcome.message, engine::Duration{0});
  auto shared = std::make_shared<LoadDone>(std::move(done));
  if (outcome.kind == LoadOutcome::Kind::Hold) {
    Finish(adUnitId, shared, outcome);
    return;
  }
  CallbackDelivery::After(outcome.delay, CallbackThread::MainLoop,
                          [adUnitId, shared, outcome] { Finish(adUnitId, shared, outcome); });
}

void AddRefresher(const std::string& adUnitId, std::weak_ptr<void> owner, Refresher refresh) {
  std::lock_guard lock(Shared().mutex);
  Shared().refreshers.emplace(adUnitId, RefreshEntry{std::move(owner), std::move(refresh)});
}

void OnReset(std::function<void()> reset) {
  std::lock_guard lock(Shared().mutex);
  Shared().resets.push_back(std::move(reset));
}

void SetOnScreen(uint64_t screenId, std::weak_ptr<FullScreenAd> ad) {
  std::lock_guard lock(Shared().mutex);
  Shared().onScreenId = screenId;
  Shared().onScreen = std::move(ad);
}

}  // namespace lab

void MobileAds::Initialize(InitCompletion onComplete) {
  lab::Record(lab::CallOf(Kind::Initialize, {}));
  InitOutcome outcome;
  {
    std::lock_guard lock(Shared().mutex);
    if (!Shared().inits.empty()) {
      outcome = Shared().inits.front();
      Shared().inits.pop_front();
    }
    // The completion is parked until CompleteInitialization. With no scripted outcome queued, the
    // default-built one is used.
    if (outcome.kind == InitOutcome::Kind::WhenTold) {
      Shared().waiting.push_back(std::move(onComplete));
      return;
    }
  }
  if (outcome.kind == InitOutcome::Kind::Throw) throw std::runtime_error(outcome.message);
  CallbackDelivery::After(outcome.delay, CallbackThread::MainLoop, [onComplete] { Complete(onComplete); });
}

void MobileAds::SetRequestConfiguration(RequestConfiguration configuration) {
  // Recorded before the lock below is taken, because Record locks the same mutex.
  Call call = lab::CallOf(Kind::SetRequestConfiguration, {});
  call.configuration = configuration;
  lab::Record(std::move(call));
  std::lock_guard lock(Shared().mutex);
  Shared().configuration = configuration;
}

RequestConfiguration MobileAds::GetRequestConfiguration() {
  std::lock_guard lock(Shared().mutex);
  return Shared().configuration;
}

void MobileAds::SetiOSAppPauseOnBackground(bool pause) {
  Call call = lab::CallOf(Kind::SetiOSAppPauseOnBackground, {});
  call.flag = pause;
  lab::Record(std::move(call));
}

MobileAds::AdInspectorOperation MobileAds::FindAdInspector() {
  std::lock_guard lock(Shared().mutex);
  // Null tells the caller that no ad inspector is available.
  return Shared().inspector ? &OpenInspector : nullptr;
}

void MobileAds::ScriptInit(InitOutcome outcome) {
  std::lock_guard lock(Shared().mutex);
  Shared().inits.push_back(std::move(outcome));
}

bool MobileAds::CompleteInitialization() {
  std::vector<InitCompletion> waiting;
  {
    std::lock_guard lock(Shared().mutex);
    // Swapping empties the list under the lock and lets the completions run without it. One that
    // initializes again and is told to wait is left for the next call.
    waiting.swap(Shared().waiting);
  }
  for (const auto& onComplete : waiting) Complete(onComplete);
  return !waiting.empty();
}

scripted::AdScript& MobileAds::Script() { return Shared().script; }

void MobileAds::SetDelivery(Delivery delivery) {
  std::lock_guard lock(Shared().mutex);
  Shared().delivery = delivery;
}

// Takes one callback at a time and releases the lock to run it, so callbacks queued meanwhile are
// delivered in the same pass. One callback that queues a second gives a count of 2.
int MobileAds::DeliverPendingCallbacks() {
  int count = 0;
  for (;;) {
    std::function<void()> next;
    {
      std::lock_guard lock(Shared().mutex);
      if (Shared().pending.empty()) return count;
      next = std::move(Shared().pending.front());
      Shared().pending.pop_front();
    }
    next();
    ++count;
  }
}

void MobileAds::SetPaidValue(const std::string& adUnitId, AdValue value) {
  std::lock_guard lock(Shared().mutex);
  Shared().paid[adUnitId] = std::move(value);
}

void MobileAds::SetAdInspectorAvailable(bool available) {
  std::lock_guard lock(Shared().mutex);
  Shared().inspector = available;
}

bool MobileAds::RefreshBanner(const std::string& adUnitId) {
  std::vector<lab::Refresher> live;
  {
    std::lock_guard lock(Shared().mutex);
    auto [begin, end] = Shared().refreshers.equal_range(adUnitId);
    for (auto entry = begin; entry != end;) {
      if (entry->second.owner.expired()) {
        entry = Shared().refreshers.erase(entry);
        continue;
      }
      // Copied to be run after the unlock, because a refresh comes back to this mutex through
      // NewResponse and Deliver.
      live.push_back(entry->second.refresh);
      ++entry;
    }
  }
  bool refreshed = false;
  // The call stands left of the "or" so that every live banner refreshes; the other way round, the
  // first success would skip the rest.
  for (const auto& refresh : live) refreshed = refresh() || refreshed;
  return refreshed;
}

bool MobileAds::CloseShownAd() { return scripted::AdScreen::CloseFullScreen(); }

bool MobileAds::ClickShownAd() {
  std::shared_ptr<FullScreenAd> ad;
  uint64_t id = 0;
  {
    std::lock_guard lock(Shared().mutex);
    ad = Shared().onScreen.lock();
    id = Shared().onScreenId;
  }
  // The ad object can outlive its showing, so a live pointer is not enough: the screen must still
  // show that id.
  if (!ad || !scripted::AdScreen::IsFullScreenShown(id)) return false;
  lab::Deliver([ad] { ad->OnAdClicked.RaiseEach(NetworkCallbackFailure()); });
  return true;
}

std::vector<MobileAds::Call> MobileAds::Calls() {
  std::lock_guard lock(Shared().mutex);
  return Shared().calls;
}

std::vector<MobileAds::Call> MobileAds::Calls(Kind kind) {
  std::lock_guard lock(Shared().mutex);
  return scripted::CallsOfKind(Shared().calls, kind);
}

void MobileAds::ResetForTesting() {
  std::vector<std::function<void()>> resets;
  {
    std::lock_guard lock(Shared().mutex);
    // The hooks are copied and run unlocked, then stay registered. Their owners register once per
    // process, so dropping them here would leave later resets incomplete.
    resets = Shared().resets;
  }
  for (const auto& reset : resets) reset();
  Shared().script.Reset(LoadOutcome::Fill(), ShowOutcome::Close(std::nullopt));
  std::lock_guard lock(Shared().mutex);
  auto& state = Shared();
  state.calls.clear();
  state.inits.clear();
  state.waiting.clear();
  state.configuration = {};
  state.delivery = Delivery::Inline;
  state.pending.clear();
  state.paid.clear();
  // Banner views made before the reset can no longer be refreshed through RefreshBanner, even if
  // they are still alive.
  state.refreshers.clear();
  state.inspector = true;
  state.responses = 0;
  state.onScreenId = 0;
  state.onScreen.reset();
}

}  // namespace adnetwork
