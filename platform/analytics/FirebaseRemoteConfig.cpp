/*
 * Plays a remote-configuration server from scripted answers and keeps three sets of values:
 * defaults, fetched and active. A fetch picks one script, waits for its delay within the time-out
 * and records the outcome; a successful one fills the fetched set, which reads don't see until
 * activation moves it into the active set and writes that to the data folder. Reads prefer active
 * values over defaults. All of it shares one state whose mutex isn't recursive and is never held
 * across a co_await, so the helpers that take a State expect the caller to hold the lock.
 */
#include "platform/analytics/FirebaseRemoteConfig.h"

#include <charconv>
#include <deque>
#include <memory>
#include <mutex>
#include <nlohmann/json.hpp>

#include "platform/analytics/FirebaseException.h"
#include "platform/engine/Engine.h"
#include "platform/engine/WithTimeout.h"

namespace firebase {
namespace {

using Values = std::map<std::string, std::string>;

struct State {
  mutable std::mutex mutex;
  Values defaults;
  std::optional<Values> active;  // loaded from the file on first use
  std::optional<Values> fetched;  // fetched, not yet activated
  ConfigInfo info;
  std::deque<FetchScript> scripts;
  std::optional<FetchScript> standing;
  // Gets an entry for each FetchAsync call, including those a fresh earlier result satisfies.
  std::vector<engine::Duration> fetches;
  engine::Duration fetchTimeout = std::chrono::seconds(60);
  std::map<FirebaseRemoteConfig::Call, engine::Duration> delays;
  std::map<FirebaseRemoteConfig::Call, std::string> failures;
};

State& Shared() {
  static State state;
  return state;
}

void ThrowIfFailing(const State& state, FirebaseRemoteConfig::Call call) {
  if (auto failure = state.failures.find(call); failure != state.failures.end())
    throw FirebaseException(failure->second);
}

// Takes the lock itself, so callers must run it before they lock; a call without a set delay gets
// zero.
engine::Duration DelayOf(FirebaseRemoteConfig::Call call) {
  auto& state = Shared();
  std::lock_guard lock(state.mutex);
  auto delay = state.delays.find(call);
  return delay == state.delays.end() ? engine::Duration{0} : delay->second;
}

// Loads the persisted values on the first call and hands out the same map afterwards. The optional
// is filled before the read, so a missing or malformed file counts as an empty set and isn't read
// again until a reset.
Values& Active(State& state) {
  if (!state.active) {
    state.active.emplace();
    if (engine::Engine::IsRunning())
      if (auto text = engine::Engine::Current().data().Read(FirebaseRemoteConfig::kFileName)) {
        // With exceptions switched off, malformed text parses to a discarded value, which fails
        // the is_object test below. A missing "active" key reads as null and is skipped the same
        // way.
        auto document = nlohmann::json::parse(*text, nullptr, false);
        if (document.is_object() && document["active"].is_object())
          for (const auto& [key, value] : document["active"].items())
            if (value.is_string()) (*state.active)[key] = value.get<std::string>();
      }
  }
  return *state.active;
}

// Needs a running engine, unlike Active, which checks for one first.
void PersistActive(const Values& values) {
  nlohmann::json document = {{"active", values}};
  engine::Engine::Current().data().Write(FirebaseRemoteConfig::kFileName, document.dump());
}

std::string TextOf(const FirebaseRemoteConfig::DefaultValue& value) {
  struct Visitor {
    std::string operator()(std::int64_t v) const { return std::to_string(v); }
    std::string operator()(double v) const {
      char buffer[32];
      // Writes the shortest text that reads back as the same double, whatever the locale: 0.5
      // gives "0.5" and 2.0 gives "2". That form never needs more than 24 characters, so the
      // buffer can't overflow.
      auto result = std::to_chars(buffer, buffer + sizeof buffer, v);
      return std::string(buffer, result.ptr);
    }
    std::string operator()(bool v) const { return v ? "true" : "false"; }
    std::string operator()(const std::string& v) const { return v; }
  };
  return std::visit(Visitor{}, value);
}

// The failure of a fetch that got no answer within the SDK's time-out.
class FetchTimedOut : public FirebaseException {
 public:
  // A type of its own lets FetchAsync tell its time-out from a scripted FirebaseException, which
  // must pass through unchanged.
  FetchTimedOut() : FirebaseException("The fetch timed out.") {}
};

std::chrono::system_clock::time_point UtcNow() { return engine::Engine::Current().clock().UtcNow(); }

// Applies a server answer to the SDK's state.
void Answer(const FetchScript& script) {
  auto& state = Shared();
  std::lock_guard lock(state.mutex);
  // Each case writes only its own fields, so a failure leaves the fetched values and fetchTime of
  // an earlier success in place, and a success leaves the earlier failure reason.
  switch (script.outcome) {
    case FetchOutcome::Success:
      state.fetched = script.values;
      state.info.lastFetchStatus = LastFetchStatus::Success;
      state.info.fetchTime = UtcNow();
      break;
    case FetchOutcome::Throttled:
      state.info.lastFetchStatus = LastFetchStatus::Failure;
      state.info.lastFetchFailureReason = FetchFailureReason::Throttled;
      state.info.throttledEndTime = script.throttledUntil;
      break;
    case FetchOutcome::Error:
    case FetchOutcome::Exception:
    case FetchOutcome::Unanswered:
      state.info.lastFetchStatus = LastFetchStatus::Failure;
      state.info.lastFetchFailureReason = FetchFailureReason::Error;
      break;
    case FetchOutcome::OtherFailure:
      state.info.lastFetchStatus = LastFetchStatus::Failure;
      state.info.lastFetchFailureReason = FetchFailureReason::Invalid;
      break;
    case FetchOutcome::Pending:
      state.info.lastFetchStatus = LastFetchStatus::Pending;
      break;
  }
}

}  // namespace

FirebaseRemoteConfig& FirebaseRemoteConfig::DefaultInstance() {
  static FirebaseRemoteConfig instance;
  return instance;
}

engine::Task<void> FirebaseRemoteConfig::SetDefaultsAsync(std::map<std::string, DefaultValue> defaults) {
  // The delay passes before the lock is taken, and a failure set meanwhile still applies. It
  // throws before the old defaults are cleared, so they survive.
  co_await engine::DelayRealtime(DelayOf(Call::SetDefaults));
  auto& state = Shared();
  std::lock_guard lock(state.mutex);
  ThrowIfFailing(state, Call::SetDefaults);
  state.defaults.clear();
  for (const auto& [key, value] : defaults) state.defaults[key] = TextOf(value);
}

engine::Task<void> FirebaseRemoteConfig::FetchAsync(engine::Duration cacheExpiration) {
  FetchScript script;
  engine::Duration timeout;
  {
    auto& state = Shared();
    std::lock_guard lock(state.mutex);
    state.fetches.push_back(cacheExpiration);
    timeout = state.fetchTimeout;
    // A success 10 minutes old satisfies an expiration of 12 hours but not one of 5 minutes, and
    // an age equal to the expiration is already too old. Any later failure changes the status and
    // so forces a new fetch, however recent the success. The status test comes first, so the
    // engine's clock is read only after a success.
    const bool fresh = state.info.lastFetchStatus == LastFetchStatus::Success &&
                       state.info.fetchTime != std::chrono::system_clock::time_point{} &&
                       UtcNow() - state.info.fetchTime < cacheExpiration;
    // Returning here leaves the queued scripts for later fetches.
    if (fresh) co_return;
    // Queued scripts are used up one per fetch; the standing one is copied and so serves again.
    if (state.scripts.empty()) {
      if (state.standing)
        script = *state.standing;
      else
        script.outcome = FetchOutcome::Unanswered;
    } else {
      script = std::move(state.scripts.front());
      state.scripts.pop_front();
    }
  }

  // The server's answer, bounded by the SDK's own time-out; an answer after it is dropped.
  auto answer = [script](engine::CancellationToken stop) -> engine::Task<void> {
    if (script.outcome == FetchOutcome::Unanswered) {
      // Nothing completes this source; only the stop token can end the wait.
      engine::TaskCompletionSource<engine::Unit> never;
      (void)co_await never.WaitAsync(stop);
    }
    co_await engine::DelayRealtime(script.delay, stop);
    // The outcome is recorded before the throw, so Info already shows the failure when the caller
    // catches the exception.
    Answer(script);
    if (script.outcome == FetchOutcome::Exception) throw FirebaseException(script.message);
  };
  engine::TimeoutOptions options{engine::TimeBase::Real, {}, [] { return std::make_exception_ptr(FetchTimedOut()); }};
  try {
    co_await engine::WithTimeout(answer, timeout, options);
  } catch (const FetchTimedOut&) {
    // The answer never got to record anything, so the time-out is entered here as a failure with
    // reason Error. Callers then get a plain FirebaseException.
    FetchScript unanswered;
    unanswered.outcome = FetchOutcome::Unanswered;
    Answer(unanswered);
    throw FirebaseException("The fetch timed out.");
  }
}

engine::Task<bool> FirebaseRemoteConfig::ActivateAsync() {
  co_await engine::DelayRealtime(DelayOf(Call::Activate));
  auto& state = Shared();
  std::lock_guard lock(state.mutex);
  ThrowIfFailing(state, Call::Activate);
  if (!state.fetched) co_return false;
  // The whole active set is replaced: a key absent from the fetched values falls back to its
  // default.
  Active(state) = std::move(*state.fetched);
  // A moved-from optional still holds a value; without the reset a second activation would return
  // true and replace the active values with the leftover map.
  state.fetched.reset();
  PersistActive(*state.active);
  co_return true;
}

ConfigInfo FirebaseRemoteConfig::Info() const {
  std::lock_guard lock(Shared().mutex);
  return Shared().info;
}

ConfigValue FirebaseRemoteConfig::GetValue(const std::string& key) const {
  auto& state = Shared();
  std::lock_guard lock(state.mutex);
  ThrowIfFailing(state, Call::GetValue);
  const Values& active = Active(state);
  if (auto remote = active.find(key); remote != active.end()) return {remote->second, ValueSource::RemoteValue};
  if (auto local = state.defaults.find(key); local != state.defaults.end())
    return {local->second, ValueSource::DefaultValue};
  return {};
}

std::map<std::string, ConfigValue> FirebaseRemoteConfig::AllValues() const {
  auto& state = Shared();
  std::lock_guard lock(state.mutex);
  ThrowIfFailing(state, Call::AllValues);
  std::map<std::string, ConfigValue> values;
  // Defaults go in first so that active values overwrite them: defaults a=1, b=2 with active b=3
  // give a=1 as DefaultValue and b=3 as RemoteValue.
  for (const auto& [key, value] : state.defaults) values[key] = ConfigValue(value, ValueSource::DefaultValue);
  for (const auto& [key, value] : Active(state)) values[key] = ConfigValue(value, ValueSource::RemoteValue);
  return values;
}

void FirebaseRemoteConfig::ScriptFetch(FetchScript script) {
  std::lock_guard lock(Shared().mutex);
  Shared().scripts.push_back(std::move(script));
}

void FirebaseRemoteConfig::SetStandingFetch(std::optional<FetchScript> script) {
  std::lock_guard lock(Shared().mutex);
  Shared().standing = std::move(script);
}

void FirebaseRemoteConfig::SetFetchTimeout(engine::Duration timeout) {
  std::lock_guard lock(Shared().mutex);
  Shared().fetchTimeout = timeout;
}

void FirebaseRemoteConfig::SetCallDelay(Call call, engine::Duration delay) {
  std::lock_guard lock(Shared().mutex);
  Shared().delays[call] = delay;
}

void FirebaseRemoteConfig::SetFailure(Call call, std::optional<std::string> message) {
  std::lock_guard lock(Shared().mutex);
  // No message lifts the failure, while an empty message still makes the call throw.
  if (message)
    Shared().failures[call] = std::move(*message);
  else
    Shared().failures.erase(call);
}

void FirebaseRemoteConfig::SetActivatedValues(const std::map<std::string, std::string>& values) {
  auto& state = Shared();
  std::lock_guard lock(state.mutex);
  // Fetched values waiting for activation stay, so a later ActivateAsync can still replace these.
  Active(state) = values;
  PersistActive(values);
}

std::map<std::string, std::string> FirebaseRemoteConfig::Defaults() {
  std::lock_guard lock(Shared().mutex);
  return Shared().defaults;
}

std::vector<engine::Duration> FirebaseRemoteConfig::Fetches() {
  std::lock_guard lock(Shared().mutex);
  return Shared().fetches;
}

void FirebaseRemoteConfig::ResetForTesting() {
  auto& state = Shared();
  std::lock_guard lock(state.mutex);
  state.defaults.clear();
  // Emptying the optional, not just the map, makes the next use read the file again.
  state.active.reset();
  state.fetched.reset();
  state.info = {};
  state.scripts.clear();
  state.standing.reset();
  state.fetches.clear();
  state.fetchTimeout = std::chrono::seconds(60);
  state.delays.clear();
  state.failures.clear();
}

}  // namespace firebase
