/*
 * Runs each callback once, at completion or on late registration.
 */
#include "platform/engine/AsyncOperation.h"

namespace engine {

void AsyncOperation::OnDone(std::function<void()> callback) {
  if (done_) {
    callback();
    return;
  }
  waiters_.push_back(std::move(callback));
}

void AsyncOperation::Complete() {
  if (done_) return;
  // Set before the callbacks run, so one that calls OnDone is answered at once.
  done_ = true;
  auto waiters = std::move(waiters_);
  waiters_.clear();
  for (auto& waiter : waiters) waiter();
}

}  // namespace engine
