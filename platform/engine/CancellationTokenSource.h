/*
 * Forms the creating end of cancellation: a source makes the shared state, and each token from it
 * points to the same one, so a cancel reaches tokens handed out earlier.
 */
#pragma once
#include <memory>
#include <string>

#include "platform/engine/CancellationState.h"
#include "platform/engine/CancellationToken.h"

namespace engine {

class CancellationTokenSource {
 public:
  CancellationTokenSource() : state_(std::make_shared<detail::CancellationState>()) {}
  CancellationToken Token() const { return CancellationToken(state_); }
  // The message that OperationCanceledException carries for this source.
  void Cancel(const std::string& reason = "The operation was canceled.");
  bool IsCancellationRequested() const;

 private:
  std::shared_ptr<detail::CancellationState> state_;
};

}  // namespace engine
