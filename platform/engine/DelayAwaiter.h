#pragma once
#include <coroutine>
#include <cstdint>
#include <memory>

#include "platform/engine/Cancellation.h"
#include "platform/engine/Clock.h"
#include "platform/engine/MainLoop.h"

namespace engine {

// Waits on the loop: game time (scaled) or real time. Cancellation ends the wait with
// OperationCanceledException. A background wait (a heartbeat's pause) does not keep the loop
// from being idle.
class DelayAwaiter {
 public:
  DelayAwaiter(Duration delay, TimeBase base, CancellationToken token = {}, Activity activity = Activity::Foreground)
      : delay_(delay), base_(base), token_(std::move(token)), activity_(activity) {}
  bool await_ready() const { return token_.IsCancellationRequested() || delay_ <= Duration::zero(); }
  void await_suspend(std::coroutine_handle<> h);
  void await_resume();

 private:
  struct State {
    std::coroutine_handle<> handle;
    bool finished = false;
    bool canceled = false;
    uint64_t timer = 0;
  };
  Duration delay_;
  TimeBase base_;
  CancellationToken token_;
  Activity activity_;
  std::shared_ptr<State> state_;
  CancellationRegistration registration_;
};

inline DelayAwaiter Delay(Duration delay, CancellationToken token = {}) {
  return DelayAwaiter(delay, TimeBase::Game, std::move(token));
}
inline DelayAwaiter DelayRealtime(Duration delay, CancellationToken token = {}) {
  return DelayAwaiter(delay, TimeBase::Real, std::move(token));
}
// The pause of periodic work: RunUntilIdle does not wait for it.
inline DelayAwaiter BackgroundDelay(Duration delay, TimeBase base = TimeBase::Game, CancellationToken token = {}) {
  return DelayAwaiter(delay, base, std::move(token), Activity::Background);
}

}  // namespace engine
