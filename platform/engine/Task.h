#pragma once
#include <atomic>
#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "platform/engine/Cancellation.h"
#include "platform/engine/MainLoop.h"

namespace engine {

template <class T = void>
class Task;

namespace detail {

struct TaskPromiseBase {
  std::coroutine_handle<> continuation;
  std::exception_ptr error;

  std::suspend_always initial_suspend() noexcept { return {}; }
  struct FinalAwaiter {
    bool await_ready() noexcept { return false; }
    template <class P>
    std::coroutine_handle<> await_suspend(std::coroutine_handle<P> self) noexcept {
      auto next = self.promise().continuation;
      return next ? next : std::noop_coroutine();
    }
    void await_resume() noexcept {}
  };
  FinalAwaiter final_suspend() noexcept { return {}; }
  void unhandled_exception() noexcept { error = std::current_exception(); }
};

template <class T>
struct TaskPromise : TaskPromiseBase {
  std::optional<T> value;
  Task<T> get_return_object() noexcept;
  template <class U>
  void return_value(U&& v) {
    value.emplace(std::forward<U>(v));
  }
  T Take() {
    if (error) std::rethrow_exception(error);
    return std::move(*value);
  }
};

template <>
struct TaskPromise<void> : TaskPromiseBase {
  Task<void> get_return_object() noexcept;
  void return_void() noexcept {}
  void Take() {
    if (error) std::rethrow_exception(error);
  }
};

}  // namespace detail

// A lazy coroutine: it starts when awaited (or spawned) and resumes its awaiter when it ends.
// An exception inside travels to the awaiter.
template <class T>
class [[nodiscard]] Task {
 public:
  using promise_type = detail::TaskPromise<T>;
  using Handle = std::coroutine_handle<promise_type>;

  Task() = default;
  explicit Task(Handle h) : handle_(h) {}
  Task(Task&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
  Task& operator=(Task&& other) noexcept {
    if (this != &other) {
      Reset();
      handle_ = std::exchange(other.handle_, {});
    }
    return *this;
  }
  ~Task() { Reset(); }

  bool Valid() const { return bool(handle_); }
  bool IsDone() const { return handle_ && handle_.done(); }

  bool await_ready() const noexcept { return false; }
  std::coroutine_handle<> await_suspend(std::coroutine_handle<> awaiting) noexcept {
    handle_.promise().continuation = awaiting;
    return handle_;
  }
  T await_resume() { return handle_.promise().Take(); }

 private:
  void Reset() {
    if (handle_) handle_.destroy();
    handle_ = {};
  }
  Handle handle_;
};

namespace detail {
template <class T>
Task<T> TaskPromise<T>::get_return_object() noexcept {
  return Task<T>(std::coroutine_handle<TaskPromise<T>>::from_promise(*this));
}
inline Task<void> TaskPromise<void>::get_return_object() noexcept {
  return Task<void>(std::coroutine_handle<TaskPromise<void>>::from_promise(*this));
}

// A self-owning coroutine that runs at once and frees itself at the end. The loop tracks it so
// that one still suspended at shutdown is destroyed rather than leaked.
struct Detached {
  struct promise_type {
    Detached get_return_object() noexcept {
      auto h = std::coroutine_handle<promise_type>::from_promise(*this);
      if (auto* loop = MainLoop::TryCurrent()) {
        loop->TrackRoot(h);
        anchor = loop;
      }
      return {};
    }
    std::suspend_never initial_suspend() noexcept { return {}; }
    std::suspend_never final_suspend() noexcept { return {}; }
    void return_void() noexcept {}
    void unhandled_exception() noexcept { std::terminate(); }
    ~promise_type() {
      if (anchor && MainLoop::TryCurrent() == anchor)
        anchor->UntrackRoot(std::coroutine_handle<promise_type>::from_promise(*this));
    }
    MainLoop* anchor = nullptr;
  };
};

void LogEscaped(const std::string& name, std::exception_ptr error);

// A throwing completion callback is logged: it must not end the process.
template <class F>
void RunCompletion(F&& call) noexcept {
  try {
    call();
  } catch (...) {
    LogEscaped("completion callback", std::current_exception());
  }
}
}  // namespace detail

// Starts a task without waiting for it. An exception escaping it is logged, never fatal.
inline void Spawn(Task<void> task, std::string name = "task") {
  [](Task<void> t, std::string n) -> detail::Detached {
    try {
      co_await std::move(t);
    } catch (...) {
      detail::LogEscaped(n, std::current_exception());
    }
  }(std::move(task), std::move(name));
}

// Starts a task and calls done with its outcome (value, or the exception) when it ends.
template <class T>
void SpawnWith(Task<T> task, std::function<void(std::exception_ptr, std::optional<T>)> done) {
  [](Task<T> t, std::function<void(std::exception_ptr, std::optional<T>)> d) -> detail::Detached {
    std::optional<T> value;
    std::exception_ptr error;
    try {
      value.emplace(co_await std::move(t));
    } catch (...) {
      error = std::current_exception();
    }
    detail::RunCompletion([&] { d(error, std::move(value)); });
  }(std::move(task), std::move(done));
}

inline void SpawnWith(Task<void> task, std::function<void(std::exception_ptr)> done) {
  [](Task<void> t, std::function<void(std::exception_ptr)> d) -> detail::Detached {
    std::exception_ptr error;
    try {
      co_await std::move(t);
    } catch (...) {
      error = std::current_exception();
    }
    detail::RunCompletion([&] { d(error); });
  }(std::move(task), std::move(done));
}

// ---- Awaiting time and frames -------------------------------------------------------------

// Waits on the loop: game time (scaled) or real time. Cancellation ends the wait with
// OperationCanceledException. A background wait (a heartbeat's pause) does not keep the loop
// from being idle.
class DelayAwaiter {
 public:
  DelayAwaiter(Duration delay, TimeBase base, CancellationToken token = {}, Activity activity = Activity::Foreground)
      : delay_(delay), base_(base), token_(std::move(token)), activity_(activity) {}
  bool await_ready() const { return token_.IsCancellationRequested() || delay_ <= Duration::zero(); }
  void await_suspend(std::coroutine_handle<> h);
  void await_resume();

 private:
  struct State {
    std::coroutine_handle<> handle;
    bool finished = false;
    bool canceled = false;
    uint64_t timer = 0;
  };
  Duration delay_;
  TimeBase base_;
  CancellationToken token_;
  Activity activity_;
  std::shared_ptr<State> state_;
  CancellationRegistration registration_;
};

inline DelayAwaiter Delay(Duration delay, CancellationToken token = {}) {
  return DelayAwaiter(delay, TimeBase::Game, std::move(token));
}
inline DelayAwaiter DelayRealtime(Duration delay, CancellationToken token = {}) {
  return DelayAwaiter(delay, TimeBase::Real, std::move(token));
}
// The pause of periodic work: RunUntilIdle does not wait for it.
inline DelayAwaiter BackgroundDelay(Duration delay, TimeBase base = TimeBase::Game, CancellationToken token = {}) {
  return DelayAwaiter(delay, base, std::move(token), Activity::Background);
}

struct FrameAwaiter {
  enum class Kind { NextFrame, EndOfFrame, FixedStep } kind;
  bool await_ready() const noexcept { return false; }
  void await_suspend(std::coroutine_handle<> h) const {
    auto& loop = MainLoop::Current();
    auto resume = [h] { h.resume(); };
    if (kind == Kind::NextFrame)
      loop.OnNextFrame(resume);
    else if (kind == Kind::EndOfFrame)
      loop.OnEndOfFrame(resume);
    else
      loop.OnNextFixedStep(resume);
  }
  void await_resume() const noexcept {}
};
inline FrameAwaiter NextFrame() { return {FrameAwaiter::Kind::NextFrame}; }
inline FrameAwaiter EndOfFrame() { return {FrameAwaiter::Kind::EndOfFrame}; }
inline FrameAwaiter NextFixedStep() { return {FrameAwaiter::Kind::FixedStep}; }

// Resumes the awaiting coroutine on the main loop (a hop for work that arrived elsewhere).
struct ResumeOnMainLoop {
  bool await_ready() const noexcept { return false; }
  void await_suspend(std::coroutine_handle<> h) const {
    MainLoop::Current().Post([h] { h.resume(); });
  }
  void await_resume() const noexcept {}
};

// ---- One-shot completion ------------------------------------------------------------------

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

// ---- Combinators --------------------------------------------------------------------------

// Ends when every task has ended; rethrows the first failure (after all have ended).
Task<void> WhenAll(std::vector<Task<void>> tasks);
template <class T>
Task<std::vector<T>> WhenAll(std::vector<Task<T>> tasks) {
  std::vector<std::optional<T>> results(tasks.size());
  std::vector<Task<void>> wrapped;
  for (size_t i = 0; i < tasks.size(); ++i)
    wrapped.push_back([](Task<T> t, std::optional<T>& slot) -> Task<void> { slot.emplace(co_await std::move(t)); }(
        std::move(tasks[i]), results[i]));
  co_await WhenAll(std::move(wrapped));
  std::vector<T> out;
  for (auto& r : results) out.push_back(std::move(*r));
  co_return out;
}

// Ends when the first task ends and gives its index; the others keep running to their end.
Task<size_t> WhenAny(std::vector<Task<void>> tasks);

// ---- Driving tasks from tests and the app --------------------------------------------------

// Runs the loop (virtual time jumps ahead) until the task ends, then gives its result.
template <class T>
T RunToCompletion(Task<T> task, Duration limit = std::chrono::hours(24)) {
  auto outcome = std::make_shared<std::pair<bool, std::variant<std::monostate, T, std::exception_ptr>>>();
  SpawnWith<T>(std::move(task), [outcome](std::exception_ptr e, std::optional<T> v) {
    outcome->first = true;
    if (e)
      outcome->second = e;
    else
      outcome->second = std::move(*v);
  });
  if (!MainLoop::Current().RunUntil([&] { return outcome->first; }, limit))
    throw std::runtime_error("task did not end in time");
  if (!outcome->first) throw std::runtime_error("task is stuck: nothing left to run");
  if (outcome->second.index() == 2) std::rethrow_exception(std::get<2>(outcome->second));
  return std::move(std::get<1>(outcome->second));
}
void RunToCompletion(Task<void> task, Duration limit = std::chrono::hours(24));

}  // namespace engine
