/*
 * Lets a source signal cancellation to its tokens through one shared state guarded by a mutex.
 * Registering stores a callback under a fresh id, and the returned registration uses that id to
 * remove it again. Cancelling sets the flag once and takes the callbacks out of the state, then
 * runs them on the cancelling thread with the mutex released.
 */
#include "platform/engine/Cancellation.h"

#include <vector>

namespace engine {

CancellationRegistration& CancellationRegistration::operator=(CancellationRegistration&& other) noexcept {
  if (this != &other) {
    // Drops the callback held so far, which would otherwise stay registered with no owner to
    // remove it.
    Dispose();
    state_ = std::move(other.state_);
    id_ = std::exchange(other.id_, 0);
  }
  return *this;
}

void CancellationRegistration::Dispose() {
  if (auto state = state_.lock()) {
    std::lock_guard lock(state->mutex);
    state->callbacks.erase(id_);
  }
  state_.reset();
  id_ = 0;
}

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
  // Already cancelled: the callback runs on the caller's thread, outside the lock, so it may use
  // this token itself.
  callback();
  return {};
}

void CancellationTokenSource::Cancel(const std::string& reason) {
  std::map<uint64_t, std::function<void()>> callbacks;
  {
    std::lock_guard lock(state_->mutex);
    if (state_->canceled) return;
    state_->canceled = true;
    state_->reason = reason;
    callbacks.swap(state_->callbacks);
  }
  for (auto& [id, callback] : callbacks) callback();
}

bool CancellationTokenSource::IsCancellationRequested() const {
  std::lock_guard lock(state_->mutex);
  return state_->canceled;
}

}  // namespace engine
