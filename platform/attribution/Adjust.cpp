/*
 * Plays the attribution SDK from a script held in one process-wide state behind a mutex. An SDK
 * call first goes through Record, which logs it or throws, and then stores its argument for later
 * inspection or takes the next scripted answer. Answer and AnswerId turn that answer into a
 * delayed callback through CallbackDelivery, on the thread chosen with SetCallbackThread. The
 * helpers lock the mutex themselves, so their callers must not hold it.
 */
#include "platform/attribution/Adjust.h"

#include <deque>
#include <mutex>

#include "platform/attribution/AdjustException.h"
#include "platform/engine/MainLoop.h"
#include "platform/scripted/ScriptedFailures.h"

namespace attribution {
namespace {
using scripted::CallbackDelivery;
using scripted::CallbackThread;

struct State {
  std::mutex mutex;
  std::vector<Adjust::Call> calls;
  scripted::ScriptedFailures<Adjust::Kind, AdjustException> failures;
  std::optional<AdjustConfig> config;
  std::vector<AdjustThirdPartySharing> sharing;
  std::vector<AdjustAdRevenue> adRevenues;
  std::vector<AdjustEvent> events;
  std::deque<Adjust::AttributionAnswer> attributions;
  std::deque<Adjust::IdAnswer> adids, googleAdIds;
  Adjust::IdAnswer standingAdid{std::nullopt, true, {}}, standingGoogleAdId{std::nullopt, true, {}};
  CallbackThread thread = CallbackThread::MainLoop;
};
State& Shared() {
  static State state;
  return state;
}

// Records the call, or throws when the kind is told to fail.
void Record(Adjust::Kind kind, std::int64_t timeoutMs = 0) {
  auto& state = Shared();
  std::lock_guard lock(state.mutex);
  // Throwing before the push keeps a failed call out of the log. Because callers run Record first,
  // such a call also stores nothing and uses up no scripted answer.
  state.failures.ThrowIfSet(kind);
  auto* loop = engine::MainLoop::TryCurrent();
  state.calls.push_back({kind, timeoutMs, loop ? loop->GetClock().Elapsed() : engine::Duration{0}});
}

CallbackThread Thread() {
  std::lock_guard lock(Shared().mutex);
  return Shared().thread;
}

Adjust::AttributionAnswer NextAttribution() {
  auto& state = Shared();
  std::lock_guard lock(state.mutex);
  if (state.attributions.empty()) return {};
  auto answer = std::move(state.attributions.front());
  state.attributions.pop_front();
  return answer;
}

// The queue and the standing answer arrive as references into the shared state, so both are read
// only after the lock is taken. A queued answer is used once; the standing one is copied out and
// serves again.
Adjust::IdAnswer NextId(std::deque<Adjust::IdAnswer>& queue, const Adjust::IdAnswer& standing) {
  std::lock_guard lock(Shared().mutex);
  if (queue.empty()) return standing;
  auto answer = std::move(queue.front());
  queue.pop_front();
  return answer;
}

// With a limit of 500 ms, a record due at 300 ms arrives at 300 ms, one due at exactly 500 ms
// still counts, and one due at 800 ms becomes a null at 500 ms. Without a limit the delay is taken
// as scripted, and a silent answer means no callback.
void Answer(const std::optional<engine::Duration>& limit, Adjust::AttributionCallback callback) {
  auto answer = NextAttribution();
  using Outcome = Adjust::AttributionAnswer::Outcome;
  // Thrown from the request itself, not through the callback. Unlike a failure set with
  // SetFailure, the call is already recorded and the answer used up.
  if (answer.outcome == Outcome::Throw) throw AdjustException(answer.error);
  bool answers = answer.outcome != Outcome::Silent && (!limit || answer.delay <= *limit);
  if (!answers && !limit) return;
  // Stays empty for a Null outcome and for a request that ran into its limit, so the callback
  // can't tell the two apart.
  std::optional<AdjustAttribution> record;
  if (answers && answer.outcome == Outcome::Record) record = answer.record;
  CallbackDelivery::After(answers ? answer.delay : *limit, Thread(),
                          [callback = std::move(callback), record] { callback(record); });
}

void AnswerId(const Adjust::IdAnswer& answer, Adjust::IdCallback callback) {
  if (answer.silent) return;
  CallbackDelivery::After(answer.delay, Thread(), [callback = std::move(callback), value = answer.value] { callback(value); });
}
}  // namespace

// Record has released the mutex before it is locked here; holding it across both would deadlock,
// since std::mutex is not recursive. A second start replaces the stored configuration.
void Adjust::InitSdk(const AdjustConfig& config) {
  Record(Kind::InitSdk);
  std::lock_guard lock(Shared().mutex);
  Shared().config = config;
}

void Adjust::EndFirstSessionDelay() { Record(Kind::EndFirstSessionDelay); }

void Adjust::GetAttribution(AttributionCallback callback) {
  Record(Kind::GetAttribution);
  Answer(std::nullopt, std::move(callback));
}

void Adjust::GetAttributionWithTimeout(std::int64_t timeoutMs, AttributionCallback callback) {
  Record(Kind::GetAttributionWithTimeout, timeoutMs);
  Answer(std::chrono::milliseconds(timeoutMs), std::move(callback));
}

void Adjust::GetAdid(IdCallback callback) {
  Record(Kind::GetAdid);
  AnswerId(NextId(Shared().adids, Shared().standingAdid), std::move(callback));
}

void Adjust::GetGoogleAdId(IdCallback callback) {
  Record(Kind::GetGoogleAdId);
  AnswerId(NextId(Shared().googleAdIds, Shared().standingGoogleAdId), std::move(callback));
}

void Adjust::TrackThirdPartySharing(const AdjustThirdPartySharing& sharing) {
  Record(Kind::TrackThirdPartySharing);
  std::lock_guard lock(Shared().mutex);
  Shared().sharing.push_back(sharing);
}

void Adjust::GdprForgetMe() { Record(Kind::GdprForgetMe); }

void Adjust::TrackAdRevenue(const AdjustAdRevenue& adRevenue) {
  Record(Kind::TrackAdRevenue);
  std::lock_guard lock(Shared().mutex);
  Shared().adRevenues.push_back(adRevenue);
}

void Adjust::TrackEvent(const AdjustEvent& event) {
  Record(Kind::TrackEvent);
  std::lock_guard lock(Shared().mutex);
  Shared().events.push_back(event);
}

void Adjust::ScriptAttribution(AttributionAnswer answer) {
  std::lock_guard lock(Shared().mutex);
  Shared().attributions.push_back(std::move(answer));
}

void Adjust::ScriptAdid(IdAnswer answer) {
  std::lock_guard lock(Shared().mutex);
  Shared().adids.push_back(std::move(answer));
}

void Adjust::SetStandingAdid(IdAnswer answer) {
  std::lock_guard lock(Shared().mutex);
  Shared().standingAdid = std::move(answer);
}

void Adjust::ScriptGoogleAdId(IdAnswer answer) {
  std::lock_guard lock(Shared().mutex);
  Shared().googleAdIds.push_back(std::move(answer));
}

void Adjust::SetStandingGoogleAdId(IdAnswer answer) {
  std::lock_guard lock(Shared().mutex);
  Shared().standingGoogleAdId = std::move(answer);
}

// The callback is copied under the lock and run outside it, because Thread() locks the same mutex
// and the callback may call back into Adjust. Nothing happens before InitSdk or when the
// configuration has no callback.
void Adjust::RaiseAttributionChanged(std::optional<AdjustAttribution> attribution) {
  AdjustConfig::AttributionChanged callback;
  {
    std::lock_guard lock(Shared().mutex);
    if (Shared().config) callback = Shared().config->attributionChanged;
  }
  if (callback) CallbackDelivery::Now(Thread(), [&] { callback(attribution); });
}

void Adjust::SetCallbackThread(scripted::CallbackThread thread) {
  std::lock_guard lock(Shared().mutex);
  Shared().thread = thread;
}

void Adjust::SetFailure(Kind kind, std::optional<std::string> message) {
  std::lock_guard lock(Shared().mutex);
  Shared().failures.Set(kind, std::move(message));
}

std::vector<Adjust::Call> Adjust::Calls() {
  std::lock_guard lock(Shared().mutex);
  return Shared().calls;
}

std::vector<Adjust::Call> Adjust::Calls(Kind kind) {
  std::vector<Call> matching;
  for (auto& call : Calls())
    if (call.kind == kind) matching.push_back(call);
  return matching;
}

std::optional<AdjustConfig> Adjust::StartedConfig() {
  std::lock_guard lock(Shared().mutex);
  return Shared().config;
}

std::vector<AdjustThirdPartySharing> Adjust::SharingRecords() {
  std::lock_guard lock(Shared().mutex);
  return Shared().sharing;
}

std::vector<AdjustAdRevenue> Adjust::AdRevenueRecords() {
  std::lock_guard lock(Shared().mutex);
  return Shared().adRevenues;
}

std::vector<AdjustEvent> Adjust::TrackedEvents() {
  std::lock_guard lock(Shared().mutex);
  return Shared().events;
}

// Puts each field back to its initial value in State; a field added there needs a line here too,
// or it carries over from one test into the next. Callbacks already handed to CallbackDelivery are
// not withdrawn.
void Adjust::ResetForTesting() {
  auto& state = Shared();
  std::lock_guard lock(state.mutex);
  state.calls.clear();
  state.failures.Clear();
  state.config.reset();
  state.sharing.clear();
  state.adRevenues.clear();
  state.events.clear();
  state.attributions.clear();
  state.adids.clear();
  state.googleAdIds.clear();
  state.standingAdid = {std::nullopt, true, {}};
  state.standingGoogleAdId = {std::nullopt, true, {}};
  state.thread = CallbackThread::MainLoop;
}

}  // namespace attribution
