#pragma once
#include <concepts>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <type_traits>
#include <utility>

#include "platform/engine/Cancellation.h"
#include "platform/engine/MainLoop.h"
#include "platform/engine/Task.h"
#include "platform/engine/TimeoutException.h"

namespace engine {

// How a bounded wait measures and ends.
struct TimeoutOptions {
  TimeBase base = TimeBase::Game;
  // Cancelling it ends the wait at once with OperationCanceledException (the token's reason).
  CancellationToken token;
  // The error the wait fails with when its time passes; TimeoutException when empty.
  std::function<std::exception_ptr()> error;
};

namespace detail {

// The non-template half of a bounded wait: the time-out timer and the cancellation
// registration of one WithTimeout, both released when the wait ends (or its coroutine is
// destroyed). `fail` completes the wait with an error: on the loop for the time-out (after
// onTimeout), on the cancelling thread for a cancellation.
class TimeoutWatch {
 public:
  using Fail = std::function<void(std::exception_ptr)>;
  TimeoutWatch(Duration timeout, const TimeoutOptions& options, Fail fail, std::function<void()> onTimeout = {});
  ~TimeoutWatch();
  TimeoutWatch(const TimeoutWatch&) = delete;
  TimeoutWatch& operator=(const TimeoutWatch&) = delete;

 private:
  MainLoop* loop_ = nullptr;
  uint64_t timer_ = 0;
  CancellationRegistration registration_;
};

template <class T>
using Outcome = std::conditional_t<std::is_void_v<T>, Unit, T>;

// Runs the task detached and hands its outcome to the source (later outcomes are ignored).
template <class T>
void ForwardOutcome(Task<T> task, std::shared_ptr<TaskCompletionSource<Outcome<T>>> first) {
  if constexpr (std::is_void_v<T>) {
    SpawnWith(std::move(task), [first](std::exception_ptr error) {
      if (error)
        first->TrySetException(error);
      else
        first->TrySetResult(Unit{});
    });
  } else {
    SpawnWith<T>(std::move(task), [first](std::exception_ptr error, std::optional<T> value) {
      if (error)
        first->TrySetException(error);
      else
        first->TrySetResult(std::move(*value));
    });
  }
}

}  // namespace detail

// Waits for the task for at most `timeout` on the given time base. Like every task it is lazy:
// the task and the clock start when the returned task is awaited (or spawned). The wait ends
// with the task's value or exception, with the options' error (TimeoutException by default)
// when the time passes first, or with OperationCanceledException when the options' token is
// cancelled first. A time-out of zero or less fails at once unless the task ended in its first
// step.
//
// A task cannot be stopped from outside: after a time-out or cancellation it runs on to its own
// end, detached, and its late value or failure is dropped. It keeps what it captured alive until
// then and is destroyed with the loop if it is still suspended at shutdown. Work that should stop
// when the wait gives up uses the form below, which hands it a token.
template <class T>
Task<T> WithTimeout(Task<T> task, Duration timeout, TimeoutOptions options = {}) {
  if (!task.Valid()) throw std::invalid_argument("WithTimeout needs a task");
  auto first = std::make_shared<TaskCompletionSource<detail::Outcome<T>>>();
  detail::ForwardOutcome<T>(std::move(task), first);
  detail::TimeoutWatch watch(timeout, options, [first](std::exception_ptr error) { first->TrySetException(error); });
  // A named awaiter: g++ 12 may destroy a temporary awaiter in a co_await twice.
  auto awaiter = first->operator co_await();
  if constexpr (std::is_void_v<T>)
    co_await awaiter;
  else
    co_return co_await awaiter;
}

template <class T>
Task<T> WithTimeout(Task<T> task, Duration timeout, TimeBase base, CancellationToken token = {}) {
  return WithTimeout(std::move(task), timeout, TimeoutOptions{base, std::move(token), {}});
}

// The form for work that can stop: `start` is called when the wait begins, with a token that is
// cancelled when the wait gives up (its time passed, or the options' token was cancelled), so
// the work ends instead of running on unseen. An outcome it still reaches is dropped as above.
template <class Start>
  requires std::invocable<Start&, CancellationToken>
std::invoke_result_t<Start&, CancellationToken> WithTimeout(Start start, Duration timeout, TimeoutOptions options = {}) {
  using T = decltype(std::declval<std::invoke_result_t<Start&, CancellationToken>&>().await_resume());
  auto stop = std::make_shared<CancellationTokenSource>();
  auto forward = options.token.Register([stop] { stop->Cancel(); });
  auto task = start(stop->Token());
  if (!task.Valid()) throw std::invalid_argument("WithTimeout needs a task");
  auto first = std::make_shared<TaskCompletionSource<detail::Outcome<T>>>();
  detail::ForwardOutcome<T>(std::move(task), first);
  detail::TimeoutWatch watch(
      timeout, options, [first](std::exception_ptr error) { first->TrySetException(error); },
      [stop] { stop->Cancel("The operation has timed out."); });
  auto awaiter = first->operator co_await();
  if constexpr (std::is_void_v<T>)
    co_await awaiter;
  else
    co_return co_await awaiter;
}

}  // namespace engine
