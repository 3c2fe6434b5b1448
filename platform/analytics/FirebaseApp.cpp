/*
 * Answers the dependency check from one process-wide state that the setters script beforehand. A
 * check counts itself, waits out the delay it found at its start, then throws the scripted failure
 * or returns the scripted status. The state's mutex guards each access and is released before the
 * wait, so setters can run while a check is pending.
 */
#include "platform/analytics/FirebaseApp.h"

#include <mutex>

#include "platform/analytics/FirebaseException.h"

namespace firebase {
namespace {
struct State {
  std::mutex mutex;
  DependencyStatus status = DependencyStatus::Available;
  engine::Duration delay{0};
  std::optional<std::string> failure;
  bool unanswered = false;
  int checks = 0;
};
State& Shared() {
  static State state;
  return state;
}
}  // namespace

const char* ToString(DependencyStatus status) {
  switch (status) {
    case DependencyStatus::Available: return "Available";
    case DependencyStatus::UnavailableDisabled: return "UnavailableDisabled";
    case DependencyStatus::UnavailableInvalid: return "UnavailableInvalid";
    case DependencyStatus::UnavailableMissing: return "UnavailableMissing";
    case DependencyStatus::UnavailablePermission: return "UnavailablePermission";
    case DependencyStatus::UnavailableUpdating: return "UnavailableUpdating";
    case DependencyStatus::UnavailableUpdaterequired: return "UnavailableUpdaterequired";
    case DependencyStatus::UnavailableOther: return "UnavailableOther";
  }
  // Reached only by a value outside the enumerators, such as a cast integer.
  return "UnavailableOther";
}

engine::Task<DependencyStatus> FirebaseApp::CheckAndFixDependenciesAsync() {
  // Both are copied out under the lock, so a check already waiting keeps them even when a setter
  // changes them.
  engine::Duration delay;
  bool unanswered;
  {
    auto& state = Shared();
    std::lock_guard lock(state.mutex);
    ++state.checks;
    delay = state.delay;
    unanswered = state.unanswered;
  }
  if (unanswered) {
    // Nothing completes this source, so the caller waits for good; the check was counted all the
    // same.
    engine::TaskCompletionSource<DependencyStatus> never;
    co_return co_await never.GetTask();
  }
  co_await engine::DelayRealtime(delay);
  // Failure and status are read after the wait: a status set one second into a two-second delay is
  // the one returned. A failure wins over the status.
  auto& state = Shared();
  std::lock_guard lock(state.mutex);
  if (state.failure) throw FirebaseException(*state.failure);
  co_return state.status;
}

FirebaseApp* FirebaseApp::DefaultInstance() {
  static FirebaseApp app;
  return &app;
}

void FirebaseApp::SetDependencyStatus(DependencyStatus status) {
  std::lock_guard lock(Shared().mutex);
  Shared().status = status;
}

void FirebaseApp::SetCheckDelay(engine::Duration delay) {
  std::lock_guard lock(Shared().mutex);
  Shared().delay = delay;
}

void FirebaseApp::SetCheckFailure(std::optional<std::string> message) {
  std::lock_guard lock(Shared().mutex);
  Shared().failure = std::move(message);
}

void FirebaseApp::SetCheckUnanswered(bool unanswered) {
  std::lock_guard lock(Shared().mutex);
  Shared().unanswered = unanswered;
}

int FirebaseApp::CheckCount() {
  std::lock_guard lock(Shared().mutex);
  return Shared().checks;
}

void FirebaseApp::ResetForTesting() {
  auto& state = Shared();
  std::lock_guard lock(state.mutex);
  // Fields are reset one by one because the mutex makes State unassignable.
  state.status = DependencyStatus::Available;
  state.delay = engine::Duration{0};
  state.failure.reset();
  state.unanswered = false;
  state.checks = 0;
}

}  // namespace firebase
