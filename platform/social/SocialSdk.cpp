/*
 * Imitates the SDK with one mutex-guarded state: the calls other than the login check go through
 * Record, which either throws a scripted failure or adds to the call list. Init then takes the
 * next scripted answer and, unless it is silent, sets a timer that updates the initialized flag
 * and calls back. Client callbacks run with the mutex free, so they may call into this class
 * again.
 */
#include "platform/social/SocialSdk.h"

#include <atomic>
#include <deque>
#include <mutex>

#include "platform/scripted/ScriptedFailures.h"
#include "platform/social/SocialSdkException.h"

namespace social {
namespace {
using scripted::CallbackDelivery;
using scripted::CallbackThread;

// Read and written without the State mutex; ResetForTesting leaves it as it is.
std::atomic<bool> g_loggedIn{false};

struct State {
  std::mutex mutex;
  std::vector<SocialSdk::Call> calls;
  scripted::ScriptedFailures<SocialSdk::Kind, SocialSdkException> failures;
  std::deque<SocialSdk::InitAnswer> inits;
  SocialSdk::HideUnityDelegate onHide;
  CallbackThread thread = CallbackThread::MainLoop;
  bool initialized = false;
};
// The function-local static is built on first use, and the language makes that construction
// thread-safe.
State& Shared() {
  static State state;
  return state;
}

void Record(SocialSdk::Call call) {
  auto& state = Shared();
  std::lock_guard lock(state.mutex);
  // Throws before the push, so a failed call does not appear in Calls. The guard frees the mutex
  // as the exception leaves.
  state.failures.ThrowIfSet(call.kind);
  state.calls.push_back(std::move(call));
}

SocialSdk::Call Plain(SocialSdk::Kind kind) {
  SocialSdk::Call call;
  call.kind = kind;
  return call;
}

SocialSdk::Call Switch(SocialSdk::Kind kind, bool enabled) {
  SocialSdk::Call call = Plain(kind);
  call.enabled = enabled;
  return call;
}
}  // namespace

bool SocialSdk::IsLoggedIn() { return g_loggedIn.load(); }
void SocialSdk::SetLoggedIn(bool loggedIn) { g_loggedIn.store(loggedIn); }

bool SocialSdk::IsInitialized() {
  // Has to finish before the lock below is taken: Record locks the same mutex, which is not
  // recursive. The question itself is also recorded and can be told to fail.
  Record(Plain(Kind::IsInitialized));
  std::lock_guard lock(Shared().mutex);
  return Shared().initialized;
}

void SocialSdk::Init(InitDelegate onInitComplete, HideUnityDelegate onHideUnity) {
  Record(Plain(Kind::Init));
  InitAnswer answer;
  CallbackThread thread;
  {
    std::lock_guard lock(Shared().mutex);
    Shared().onHide = std::move(onHideUnity);
    if (!Shared().inits.empty()) {
      answer = Shared().inits.front();
      Shared().inits.pop_front();
    }
    // Fixed when the start is made; a later SetCallbackThread does not move a callback that is
    // already scheduled.
    thread = Shared().thread;
  }
  // By now the answer is used up and onHide is stored, so SetGameShown works even after a start
  // that never calls back.
  if (answer.outcome == InitAnswer::Outcome::Silent) return;
  bool success = answer.outcome == InitAnswer::Outcome::Success;
  CallbackDelivery::After(answer.delay, thread, [success, onInitComplete = std::move(onInitComplete)] {
    {
      std::lock_guard lock(Shared().mutex);
      // A failed start leaves the flag alone, so an earlier success still counts. It is set before
      // the callback, which can therefore see IsInitialized as true.
      if (success) Shared().initialized = true;
    }
    if (onInitComplete) onInitComplete();
  });
}

void SocialSdk::ActivateApp() { Record(Plain(Kind::ActivateApp)); }
void SocialSdk::SetAutoLogAppEventsEnabled(bool enabled) { Record(Switch(Kind::SetAutoLogAppEventsEnabled, enabled)); }
void SocialSdk::SetAdvertiserIDCollectionEnabled(bool enabled) {
  Record(Switch(Kind::SetAdvertiserIDCollectionEnabled, enabled));
}

void SocialSdk::SetDataProcessingOptions(const std::vector<std::string>& options, int country, int state) {
  Call call = Plain(Kind::SetDataProcessingOptions);
  call.options = options;
  call.country = country;
  call.state = state;
  Record(std::move(call));
}

void SocialSdk::ScriptInit(InitAnswer answer) {
  std::lock_guard lock(Shared().mutex);
  Shared().inits.push_back(answer);
}

void SocialSdk::SetGameShown(bool shown) {
  HideUnityDelegate onHide;
  CallbackThread thread;
  {
    std::lock_guard lock(Shared().mutex);
    onHide = Shared().onHide;
    thread = Shared().thread;
  }
  // The delegate was copied out so that it runs without the lock. Capturing by reference is enough
  // because Now returns after the call has ended, on either thread.
  if (onHide) CallbackDelivery::Now(thread, [&] { onHide(shown); });
}

void SocialSdk::SetCallbackThread(scripted::CallbackThread thread) {
  std::lock_guard lock(Shared().mutex);
  Shared().thread = thread;
}

void SocialSdk::SetFailure(Kind kind, std::optional<std::string> message) {
  std::lock_guard lock(Shared().mutex);
  Shared().failures.Set(kind, std::move(message));
}

// Gives copies, so the result stays valid after later calls or a reset.
std::vector<SocialSdk::Call> SocialSdk::Calls(Kind kind) {
  std::lock_guard lock(Shared().mutex);
  std::vector<Call> matching;
  for (const auto& call : Shared().calls)
    if (call.kind == kind) matching.push_back(call);
  return matching;
}

void SocialSdk::ResetForTesting() {
  auto& state = Shared();
  std::lock_guard lock(state.mutex);
  state.calls.clear();
  state.failures.Clear();
  state.inits.clear();
  state.onHide = {};
  state.thread = CallbackThread::MainLoop;
  state.initialized = false;
}

}  // namespace social
