/*
 * Suspends a coroutine until a loop timer fires or its token is cancelled. Both paths share a
 * state whose finished flag lets only the first one resume the coroutine. On resuming, the wait
 * unregisters from the token and throws if it was cancelled.
 */
#include "platform/engine/DelayAwaiter.h"

namespace engine {

void DelayAwaiter::await_suspend(std::coroutine_handle<> h) {
  auto& loop = MainLoop::Current();
  state_ = std::make_shared<State>();
  state_->handle = h;
  auto state = state_;
  state_->timer = loop.AddTimer(
      delay_, base_,
      [state] {
        if (state->finished) return;
        state->finished = true;
        state->handle.resume();
      },
      activity_);
  if (token_.CanBeCanceled()) {
    // Held weakly, so a late cancel does nothing once the anchor has expired.
    auto anchor = loop.Anchor();
    registration_ = token_.Register([state, anchor] {
      // Cancellation may come from any thread; the wake-up always happens on the loop.
      if (auto a = anchor.lock())
        a->Post([state] {
          if (state->finished) return;
          state->finished = true;
          state->canceled = true;
          MainLoop::Current().CancelTimer(state->timer);
          state->handle.resume();
        });
    });
  }
}

void DelayAwaiter::await_resume() {
  registration_.Dispose();
  // No state means the wait never suspended, so the token itself is asked.
  if ((state_ && state_->canceled) || (!state_ && token_.IsCancellationRequested())) {
    token_.ThrowIfCancellationRequested();
    throw OperationCanceledException();
  }
}

}  // namespace engine
