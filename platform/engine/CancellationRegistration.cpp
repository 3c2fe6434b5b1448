/*
 * Unregisters a callback by erasing its id from the shared state, if that state still lives. The
 * handle is then cleared, so a second dispose does nothing.
 */
#include "platform/engine/CancellationRegistration.h"

#include <utility>

namespace engine {

CancellationRegistration& CancellationRegistration::operator=(CancellationRegistration&& other) noexcept {
  if (this != &other) {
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

}  // namespace engine
