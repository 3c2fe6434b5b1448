/*
 * Arms up to two triggers for one wait, the token's cancellation and a loop timer, which both end
 * in the same fail callback. Destroying the watch disarms them.
 */
#include "platform/engine/WithTimeout.h"

namespace engine::detail {

TimeoutWatch::TimeoutWatch(Duration timeout, const TimeoutOptions& options, Fail fail, std::function<void()> onTimeout) {
  auto timedOut = [fail, onTimeout = std::move(onTimeout), error = options.error] {
    if (onTimeout) onTimeout();
    fail(error ? error() : std::make_exception_ptr(TimeoutException()));
  };
  if (options.token.CanBeCanceled()) {
    CancellationToken token = options.token;
    registration_ = options.token.Register([fail, token] {
      // Throwing and catching turns the token's own reason into an exception_ptr; the plain
      // exception is a fallback.
      try {
        token.ThrowIfCancellationRequested();
        throw OperationCanceledException();
      } catch (...) {
        fail(std::current_exception());
      }
    });
  }
  // No timer is made here, so loop_ stays null and the destructor cancels nothing.
  if (timeout <= Duration::zero()) {
    timedOut();
    return;
  }
  loop_ = &MainLoop::Current();
  timer_ = loop_->AddTimer(timeout, options.base, std::move(timedOut));
}

TimeoutWatch::~TimeoutWatch() {
  // A wait destroyed at shutdown may outlive its loop.
  if (loop_ && MainLoop::TryCurrent() == loop_) loop_->CancelTimer(timer_);
}

}  // namespace engine::detail
