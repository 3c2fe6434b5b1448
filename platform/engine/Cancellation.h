#pragma once
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <string>

namespace engine {

// The error a cancelled operation ends with.
class OperationCanceledException : public std::runtime_error {
 public:
  explicit OperationCanceledException(const std::string& message = "The operation was canceled.")
      : std::runtime_error(message) {}
};

namespace detail {
struct CancellationState {
  std::mutex mutex;
  bool canceled = false;
  std::string reason = "The operation was canceled.";
  std::map<uint64_t, std::function<void()>> callbacks;
  uint64_t nextId = 1;
};
}  // namespace detail

class CancellationRegistration {
 public:
  CancellationRegistration() = default;
  CancellationRegistration(std::weak_ptr<detail::CancellationState> state, uint64_t id)
      : state_(std::move(state)), id_(id) {}
  CancellationRegistration(CancellationRegistration&& other) noexcept { *this = std::move(other); }
  CancellationRegistration& operator=(CancellationRegistration&& other) noexcept;
  ~CancellationRegistration() { Dispose(); }
  void Dispose();

 private:
  std::weak_ptr<detail::CancellationState> state_;
  uint64_t id_ = 0;
};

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
