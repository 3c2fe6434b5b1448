#pragma once
#include <atomic>
#include <coroutine>
#include <exception>
#include <memory>
#include <mutex>
#include <utility>
#include <variant>
#include <vector>

#include "platform/engine/Cancellation.h"
#include "platform/engine/MainLoop.h"
// Task.h includes this header too; each works whichever is included first, because nothing here
// needs Task complete before a member is used.
#include "platform/engine/Task.h"

namespace engine {

template <class T>
class Task;

// Completed once from any thread; awaiters resume on the main loop. Later completions are ignored.
template <class T>
class TaskCompletionSource {
  // One suspended awaiter. Whoever claims it first (the completion or the awaiter's cancellation)
  // posts its resumption; the other does nothing.
  struct Waiter {
    std::coroutine_handle<> handle;
    std::weak_ptr<LoopAnchor> anchor;
    std::atomic<bool> claimed{false};
    bool canceled = false;
    bool Claim() { return !claimed.exchange(true); }
    void Resume() {
      if (auto a = anchor.lock()) a->Post([h = handle] { h.resume(); });
    }
  };
  struct State {
    std::mutex mutex;
    std::variant<std::monostate, T, std::exception_ptr> outcome;
    std::vector<std::shared_ptr<Waiter>> waiters;
  };

 public:
  TaskCompletionSource() : state_(std::make_shared<State>()) {}

  bool TrySetResult(T value) { return Complete(std::move(value)); }
  bool TrySetException(std::exception_ptr error) { return Complete(std::move(error)); }
  bool TrySetCanceled() { return TrySetException(std::make_exception_ptr(OperationCanceledException())); }
  bool IsCompleted() const {
    std::lock_guard lock(state_->mutex);
    return state_->outcome.index() != 0;
  }

  // Waits for the outcome; with a token that can be cancelled, cancellation ends this wait (and
  // only this one) with OperationCanceledException carrying the token's reason. The source stays
  // as it is for its other awaiters.
  struct Awaiter {
    std::shared_ptr<State> state;
    CancellationToken token;
    std::shared_ptr<Waiter> waiter;
    CancellationRegistration registration;

    bool await_ready() const {
      if (token.IsCancellationRequested()) return true;
      std::lock_guard lock(state->mutex);
      return state->outcome.index() != 0;
    }
    bool await_suspend(std::coroutine_handle<> h) {
      waiter = std::make_shared<Waiter>();
      waiter->handle = h;
      waiter->anchor = MainLoop::Current().Anchor();
      {
        std::lock_guard lock(state->mutex);
        if (state->outcome.index() != 0) return false;
        state->waiters.push_back(waiter);
      }
      // Registered outside the lock: an already cancelled token runs the callback at once.
      if (token.CanBeCanceled())
        registration = token.Register([w = waiter, weakState = std::weak_ptr<State>(state)] {
          if (!w->Claim()) return;
          w->canceled = true;
          if (auto s = weakState.lock()) {
            std::lock_guard lock(s->mutex);
            std::erase(s->waiters, w);
          }
          w->Resume();
        });
      return true;
    }
    T await_resume() {
      registration.Dispose();
      if (waiter ? waiter->canceled : token.IsCancellationRequested()) {
        token.ThrowIfCancellationRequested();
        throw OperationCanceledException();
      }
      std::lock_guard lock(state->mutex);
      if (state->outcome.index() == 2) std::rethrow_exception(std::get<2>(state->outcome));
      return std::get<1>(state->outcome);
    }
  };
  Awaiter operator co_await() const { return Awaiter{state_, {}, {}, {}}; }

  // A task that ends when the source is completed. It holds the shared state itself, so it may
  // outlive this source object (a lazy member coroutine would read `this` only when first run).
  Task<T> GetTask() const { return AwaitState(state_, {}); }
  // The same, ended early with OperationCanceledException when the token is cancelled first.
  Task<T> WaitAsync(CancellationToken token) const { return AwaitState(state_, std::move(token)); }

 private:
  // The awaiter is a named local: g++ 12 may destroy a temporary awaiter in a co_await twice.
  static Task<T> AwaitState(std::shared_ptr<State> state, CancellationToken token) {
    Awaiter awaiter{std::move(state), std::move(token), {}, {}};
    co_return co_await awaiter;
  }
  template <class V>
  bool Complete(V&& outcome) {
    decltype(state_->waiters) waiters;
    {
      std::lock_guard lock(state_->mutex);
      if (state_->outcome.index() != 0) return false;
      state_->outcome = std::forward<V>(outcome);
      waiters.swap(state_->waiters);
    }
    for (auto& waiter : waiters)
      if (waiter->Claim()) waiter->Resume();
    return true;
  }
  std::shared_ptr<State> state_;
};

// The void form carries no value.
struct Unit {};
using CompletionSource = TaskCompletionSource<Unit>;

}  // namespace engine
