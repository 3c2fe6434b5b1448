#pragma once
#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "platform/engine/Cancellation.h"
#include "platform/engine/MainLoop.h"
// The rest of the task family, so that one include gives every awaitable of the engine.
#include "platform/engine/DelayAwaiter.h"
#include "platform/engine/FrameAwaiter.h"
#include "platform/engine/ResumeOnMainLoop.h"
#include "platform/engine/TaskCompletionSource.h"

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
