#pragma once
#include <functional>
#include <memory>

#include "platform/engine/CancellationRegistration.h"
#include "platform/engine/CancellationState.h"
#include "platform/engine/OperationCanceledException.h"

namespace engine {

// A view of a cancellation source; a default token is never cancelled.
class CancellationToken {
 public:
  CancellationToken() = default;
  explicit CancellationToken(std::shared_ptr<detail::CancellationState> state) : state_(std::move(state)) {}
  static CancellationToken None() { return {}; }

  bool CanBeCanceled() const { return bool(state_); }
  bool IsCancellationRequested() const;
  void ThrowIfCancellationRequested() const;
  // Runs the callback once on cancellation (at once, if already cancelled). Any thread.
  CancellationRegistration Register(std::function<void()> callback) const;

 private:
  std::shared_ptr<detail::CancellationState> state_;
};

}  // namespace engine
