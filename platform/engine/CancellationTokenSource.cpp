/*
 * Cancels the shared state once: the first call's reason stays and later calls return early.
 */
#include "platform/engine/CancellationTokenSource.h"

#include <vector>

namespace engine {

void CancellationTokenSource::Cancel(const std::string& reason) {
  std::map<uint64_t, std::function<void()>> callbacks;
  {
    std::lock_guard lock(state_->mutex);
    if (state_->canceled) return;
    state_->canceled = true;
    state_->reason = reason;
    // Emptying the shared map under the lock lets the callbacks run unlocked and use the token.
    callbacks.swap(state_->callbacks);
  }
  for (auto& [id, callback] : callbacks) callback();
}

bool CancellationTokenSource::IsCancellationRequested() const {
  std::lock_guard lock(state_->mutex);
  return state_->canceled;
}

}  // namespace engine
