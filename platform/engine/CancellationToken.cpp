/*
 * Polls, throws on or subscribes to the cancellation state shared with a source. A token with no
 * state reports false, never throws and drops callbacks without running them.
 */
#include "platform/engine/CancellationToken.h"

namespace engine {

bool CancellationToken::IsCancellationRequested() const {
  if (!state_) return false;
  std::lock_guard lock(state_->mutex);
  return state_->canceled;
}

void CancellationToken::ThrowIfCancellationRequested() const {
  if (!state_) return;
  std::string reason;
  {
    std::lock_guard lock(state_->mutex);
    if (!state_->canceled) return;
    // Copied under the lock, so the exception is built and thrown after its release.
    reason = state_->reason;
  }
  throw OperationCanceledException(reason);
}

CancellationRegistration CancellationToken::Register(std::function<void()> callback) const {
  if (!state_) return {};
  {
    std::lock_guard lock(state_->mutex);
    if (!state_->canceled) {
      uint64_t id = state_->nextId++;
      state_->callbacks.emplace(id, std::move(callback));
      return CancellationRegistration(state_, id);
    }
  }
  callback();
  return {};
}

}  // namespace engine
