/*
 * Provides a coroutine that stops between steps and leaves a note in its promise saying what it
 * waits for. Each co_yield overload records a wait kind, with its payload if it has one, and
 * suspends; whoever resumes the handle reads that note to choose the next wake-up. Nothing in the
 * body runs before the first resume, and the frame survives its own end so that done() and the
 * error can still be read. The Routine object owns the frame until Release.
 */
#pragma once
#include <coroutine>
#include <exception>
#include <memory>
#include <utility>

#include "platform/engine/AsyncOperation.h"
#include "platform/engine/RoutineWaits.h"

namespace engine {

// A frame-stepped routine: a generator that the engine advances once per frame, or when the
// thing it yielded is over. `co_yield nullptr` waits a frame; yielding another Routine runs it
// nested at once and resumes when it ends; yielding WaitForOperation resumes in the frame after
// the operation completes.
class [[nodiscard]] Routine {
 public:
  enum class WaitKind { None, NextFrame, Seconds, SecondsRealtime, FixedStep, EndOfFrame, Nested, Operation };
  struct promise_type {
    WaitKind wait = WaitKind::None;
    float seconds = 0;
    // Owned by this promise, whose destructor frees it, so destroying a root frame frees the whole
    // chain below it. Code that destroys the inner frame earlier must also clear this field, or it
    // would be destroyed twice.
    std::coroutine_handle<promise_type> nested;
    std::shared_ptr<AsyncOperation> operation;
    std::exception_ptr error;

    Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() noexcept {}
    // The exception does not leave resume(); the coroutine goes to its final suspend point and the
    // resumer has to check the error field.
    void unhandled_exception() noexcept { error = std::current_exception(); }
    std::suspend_always yield_value(std::nullptr_t) noexcept { return Set(WaitKind::NextFrame); }
    std::suspend_always yield_value(WaitForSeconds w) noexcept { return Set(WaitKind::Seconds, w.seconds); }
    std::suspend_always yield_value(WaitForSecondsRealtime w) noexcept {
      return Set(WaitKind::SecondsRealtime, w.seconds);
    }
    std::suspend_always yield_value(const WaitForFixedUpdate&) noexcept { return Set(WaitKind::FixedStep); }
    std::suspend_always yield_value(WaitForEndOfFrame) noexcept { return Set(WaitKind::EndOfFrame); }
    std::suspend_always yield_value(WaitForOperation w) noexcept {
      operation = std::move(w.operation);
      // A null operation could never report completion, so it counts as a plain one-frame wait; an
      // empty Routine is treated the same way below.
      return Set(operation ? WaitKind::Operation : WaitKind::NextFrame);
    }
    std::suspend_always yield_value(Routine&& inner) noexcept {
      nested = inner.Release();
      return Set(nested ? WaitKind::Nested : WaitKind::NextFrame);
    }
    ~promise_type() {
      if (nested) nested.destroy();
    }

   private:
    std::suspend_always Set(WaitKind kind, float s = 0) noexcept {
      wait = kind;
      seconds = s;
      return {};
    }
  };
  using Handle = std::coroutine_handle<promise_type>;

  Routine() = default;
  explicit Routine(Handle h) : handle_(h) {}
  Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
  Routine& operator=(Routine&& other) noexcept {
    if (this != &other) {
      if (handle_) handle_.destroy();
      handle_ = std::exchange(other.handle_, {});
    }
    return *this;
  }
  ~Routine() {
    if (handle_) handle_.destroy();
  }
  explicit operator bool() const { return bool(handle_); }
  // The caller becomes responsible for destroying the frame, and this object is left empty.
  Handle Release() { return std::exchange(handle_, {}); }

 private:
  Handle handle_;
};

}  // namespace engine
