#pragma once
#include <coroutine>
#include <cstdint>
#include <exception>
#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "platform/engine/MainLoop.h"

namespace engine {

// What a frame-stepped routine waits for at the end of a step.
struct WaitForSeconds {
  float seconds;
};  // game time, scaled
struct WaitForSecondsRealtime {
  float seconds;
};
struct WaitForEndOfFrame {};
// The next fixed physics step. One shared token serves every routine.
struct WaitForFixedUpdate {
  static const WaitForFixedUpdate& Shared();
};

// A frame-stepped routine: a generator that the engine advances once per frame, or when the
// thing it yielded is over. `co_yield nullptr` waits a frame; yielding another Routine runs it
// nested at once and resumes when it ends.
class [[nodiscard]] Routine {
 public:
  enum class WaitKind { None, NextFrame, Seconds, SecondsRealtime, FixedStep, EndOfFrame, Nested };
  struct promise_type {
    WaitKind wait = WaitKind::None;
    float seconds = 0;
    std::coroutine_handle<promise_type> nested;
    std::exception_ptr error;

    Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() noexcept {}
    void unhandled_exception() noexcept { error = std::current_exception(); }
    std::suspend_always yield_value(std::nullptr_t) noexcept { return Set(WaitKind::NextFrame); }
    std::suspend_always yield_value(WaitForSeconds w) noexcept { return Set(WaitKind::Seconds, w.seconds); }
    std::suspend_always yield_value(WaitForSecondsRealtime w) noexcept {
      return Set(WaitKind::SecondsRealtime, w.seconds);
    }
    std::suspend_always yield_value(const WaitForFixedUpdate&) noexcept { return Set(WaitKind::FixedStep); }
    std::suspend_always yield_value(WaitForEndOfFrame) noexcept { return Set(WaitKind::EndOfFrame); }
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
  Handle Release() { return std::exchange(handle_, {}); }

 private:
  Handle handle_;
};

class RoutineScheduler;

// Names one started routine; stale once it ends or is stopped.
class RoutineHandle {
 public:
  RoutineHandle() = default;
  explicit RoutineHandle(uint64_t id) : id_(id) {}
  uint64_t Id() const { return id_; }
  explicit operator bool() const { return id_ != 0; }
  bool operator==(const RoutineHandle&) const = default;
  // True while the routine has not ended or been stopped.
  bool IsRunning() const;

 private:
  uint64_t id_ = 0;
};

// Runs routines on the main loop. An owner key groups routines so that they stop together when
// their owner goes away.
class RoutineScheduler {
 public:
  RoutineScheduler();
  ~RoutineScheduler();
  static RoutineScheduler& Current();

  // Runs the first step at once. Returns an empty handle when the routine ended in that step.
  // A background routine (a heartbeat, a keeper) steps as frames and time pass but does not
  // keep the loop from being idle.
  RoutineHandle Start(Routine routine, const void* owner, Activity activity = Activity::Foreground);
  void Stop(RoutineHandle handle);
  void StopAll(const void* owner);
  bool IsRunning(RoutineHandle handle) const { return running_.count(handle.Id()) != 0; }
  size_t RunningCount() const { return running_.size(); }

 private:
  struct Running {
    uint64_t id;
    const void* owner;
    Activity activity = Activity::Foreground;
    std::vector<Routine::Handle> stack;  // root first; nested ones are owned by their parent
    uint64_t timer = 0;
    uint64_t generation = 0;  // bumped on each wait so stale wake-ups are ignored
    bool stepping = false;
    bool stopRequested = false;
  };
  void Advance(uint64_t id);
  void ScheduleWake(Running& r);
  void Finish(uint64_t id);

  std::map<uint64_t, std::unique_ptr<Running>> running_;
  uint64_t nextId_ = 1;
};

}  // namespace engine
