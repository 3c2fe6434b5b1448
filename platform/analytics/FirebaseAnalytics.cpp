/*
 * Records analytics calls in memory so they can be read back, and can make chosen kinds of call
 * throw. The public call methods build an AnalyticsCall and pass it to Record, which applies
 * scripted failures, follows the collection switch, stores the call and may echo events to the
 * log. All of it works on one shared State guarded by its mutex.
 */
#include "platform/analytics/FirebaseAnalytics.h"

#include <mutex>

#include "platform/analytics/FirebaseException.h"
#include "platform/engine/EngineLog.h"

namespace firebase {
namespace {
struct State {
  std::mutex mutex;
  std::vector<AnalyticsCall> calls;
  std::map<AnalyticsCall::Kind, std::string> failures;
  bool echo = false;
  bool collecting = true;  // the SDK collects until told not to
};
// As a function-local static, the state exists from its first use, whichever caller comes first.
State& Shared() {
  static State state;
  return state;
}

void Record(AnalyticsCall call) {
  auto& state = Shared();
  std::string echoed;
  {
    std::lock_guard lock(state.mutex);
    // Checked before anything changes, so a failing SetAnalyticsCollectionEnabled leaves the
    // collection switch as it was.
    if (auto failure = state.failures.find(call.kind); failure != state.failures.end())
      throw FirebaseException(failure->second);
    if (call.kind == AnalyticsCall::Kind::SetAnalyticsCollectionEnabled) state.collecting = call.enabled;
    // Built before the call is moved into the list, while its name is still intact. With
    // collection off, an event named "start" echoes as "[Analytics] event start (not collected)"
    // and is still recorded.
    if (state.echo && call.kind == AnalyticsCall::Kind::LogEvent)
      echoed = "[Analytics] event " + call.name + (state.collecting ? "" : " (not collected)");
    state.calls.push_back(std::move(call));
  }
  // Outside the lock: a log sink may be slow.
  if (!echoed.empty()) engine::EngineLog::Info(echoed);
}

AnalyticsCall Call(AnalyticsCall::Kind kind, std::string name = {}) {
  AnalyticsCall call;
  call.kind = kind;
  call.name = std::move(name);
  return call;
}

}  // namespace

void FirebaseAnalytics::LogEvent(const std::string& name) { Record(Call(AnalyticsCall::Kind::LogEvent, name)); }

void FirebaseAnalytics::LogEvent(const std::string& name, const std::vector<Parameter>& parameters) {
  AnalyticsCall call = Call(AnalyticsCall::Kind::LogEvent, name);
  call.parameters = parameters;
  Record(std::move(call));
}

void FirebaseAnalytics::SetConsent(const ConsentMap& consent) {
  AnalyticsCall call = Call(AnalyticsCall::Kind::SetConsent);
  call.consent = consent;
  Record(std::move(call));
}

void FirebaseAnalytics::SetAnalyticsCollectionEnabled(bool enabled) {
  AnalyticsCall call = Call(AnalyticsCall::Kind::SetAnalyticsCollectionEnabled);
  call.enabled = enabled;
  Record(std::move(call));
}

void FirebaseAnalytics::SetUserProperty(const std::string& name, const std::optional<std::string>& value) {
  AnalyticsCall call = Call(AnalyticsCall::Kind::SetUserProperty, name);
  call.value = value;
  Record(std::move(call));
}

void FirebaseAnalytics::ResetAnalyticsData() { Record(Call(AnalyticsCall::Kind::ResetAnalyticsData)); }

// Returns a copy made under the lock, so the caller can walk it while other threads go on
// recording.
std::vector<AnalyticsCall> FirebaseAnalytics::Calls() {
  std::lock_guard lock(Shared().mutex);
  return Shared().calls;
}

std::vector<AnalyticsCall> FirebaseAnalytics::Calls(AnalyticsCall::Kind kind) {
  std::vector<AnalyticsCall> matching;
  // Filters the copy from Calls(), which takes the lock itself; holding the non-recursive mutex
  // here as well would deadlock.
  for (auto& call : Calls())
    if (call.kind == kind) matching.push_back(std::move(call));
  return matching;
}

// A message makes every later call of this kind throw until it is removed by passing no message or
// by ResetForTesting; setting another replaces it.
void FirebaseAnalytics::SetFailure(AnalyticsCall::Kind kind, std::optional<std::string> message) {
  std::lock_guard lock(Shared().mutex);
  if (message)
    Shared().failures[kind] = std::move(*message);
  else
    Shared().failures.erase(kind);
}

void FirebaseAnalytics::SetEventEcho(bool echo) {
  std::lock_guard lock(Shared().mutex);
  Shared().echo = echo;
}

// Puts each field back to its initial value in State, so a field added there needs a line here
// too.
void FirebaseAnalytics::ResetForTesting() {
  std::lock_guard lock(Shared().mutex);
  Shared().calls.clear();
  Shared().failures.clear();
  Shared().echo = false;
  Shared().collecting = true;
}

}  // namespace firebase
