#pragma once
#include <atomic>
#include <condition_variable>
#include <coroutine>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <thread>
#include <vector>

#include "platform/engine/Clock.h"
#include "platform/engine/LoopAnchor.h"

namespace engine {

enum class TimeBase { Game, Real };

// Whether a timer, frame wait or routine keeps the loop from being idle. Background work
// (heartbeats, keepers, retries waiting for their next attempt) runs as time passes but is not
// waited for: RunUntilIdle ends when only background work is left.
enum class Activity { Foreground, Background };

// The engine's main thread, reached as MainLoop::Current() on that thread (TryCurrent where
// there may be none, at shutdown say). Other threads post through an Anchor() taken earlier, or
// through a dispatcher, so that a post after the loop has gone is dropped. Each frame: fixed
// steps, the dispatch queue, due timers, the update phase (scene objects), next-frame waiters and
// routines, end-of-frame waiters, clean-up.
class MainLoop {
 public:
  enum class Phase { FixedStep, Update, Routines, LateUpdate, Cleanup };

  explicit MainLoop(Clock& clock);
  ~MainLoop();
  MainLoop(const MainLoop&) = delete;
  MainLoop& operator=(const MainLoop&) = delete;

  // The loop of this process; there is one at a time.
  static MainLoop& Current();
  static MainLoop* TryCurrent();

  // Any thread. Runs the action on the main loop in the next drain, in posting order.
  void Post(std::function<void()> action);
  std::weak_ptr<LoopAnchor> Anchor() const { return anchor_; }

  // Main thread only.
  uint64_t AddTimer(Duration delay, TimeBase base, std::function<void()> callback,
                    Activity activity = Activity::Foreground);
  // A background timer that fires every period (the first time one period from now) until
  // cancelled with its id. The period must be positive (std::invalid_argument).
  uint64_t AddPeriodicTimer(Duration period, TimeBase base, std::function<void()> callback);
  void CancelTimer(uint64_t id);
  void OnNextFrame(std::function<void()> callback, Activity activity = Activity::Foreground);
  void OnEndOfFrame(std::function<void()> callback, Activity activity = Activity::Foreground);
  void OnNextFixedStep(std::function<void()> callback, Activity activity = Activity::Foreground);
  // Work of other engine parts that runs every frame in the given phase.
  int AddPhaseHandler(Phase phase, std::function<void()> handler);
  void RemovePhaseHandler(int id);
  // Reports whether some engine part still needs frames (active routines, say).
  int AddBusyCheck(std::function<bool()> check);
  void RemoveBusyCheck(int id);

  // Work running off the main thread whose completion will be posted back; while any is
  // outstanding, virtual time does not jump ahead of it.
  void BeginExternalWork();
  void EndExternalWork();

  // Frames.
  void RunFrame();
  // Advances the clock frame by frame (manual clock) or runs for real (steady clock).
  void RunFor(Duration duration);
  // Runs until nothing but background work is left, jumping virtual time to the next timer
  // (background timers due on the way fire at their times). False when the limit of virtual
  // time passes first, which is a test's sign of work that never settles.
  [[nodiscard]] bool RunUntilIdle(Duration limit = std::chrono::hours(1));
  // Runs until done is true, background work included (a heartbeat may be what it waits for).
  // False when the limit passes first or nothing at all is left to run.
  bool RunUntil(const std::function<bool()>& done, Duration limit = std::chrono::hours(1));
  // The app's loop on the real clock, until stop is set.
  void RunRealtime(const std::atomic<bool>& stop);

  // Coroutines started detached; destroyed with the loop if still suspended.
  void TrackRoot(std::coroutine_handle<> root);
  void UntrackRoot(std::coroutine_handle<> root);

  // Time as the engine reports it.
  float DeltaTime() const { return deltaTime_; }
  float UnscaledDeltaTime() const { return unscaledDeltaTime_; }
  float FixedDeltaTime() const { return fixedDeltaTime_; }
  void SetFixedDeltaTime(float seconds) { fixedDeltaTime_ = seconds; }
  float TimeScale() const { return timeScale_; }
  void SetTimeScale(float scale) { timeScale_ = scale; }
  double GameTime() const { return gameTime_; }
  double RealtimeSinceStartup() const;
  uint64_t FrameCount() const { return frameCount_; }
  bool InFixedStep() const { return inFixedStep_; }
  void SetFrameInterval(Duration interval) { frameInterval_ = interval; }
  Duration FrameInterval() const { return frameInterval_; }
  Clock& GetClock() { return clock_; }
  bool IsMainThread() const { return std::this_thread::get_id() == mainThread_; }

 private:
  struct Timer {
    uint64_t id;
    std::function<void()> callback;
    Activity activity = Activity::Foreground;
    Duration period{0};  // positive for a periodic timer
  };
  struct Waiter {
    std::function<void()> callback;
    Activity activity;
  };
  void DrainQueue();
  void FireTimers();
  void RunPhase(Phase phase);
  void RunWaiters(std::vector<Waiter>& list);
  uint64_t Schedule(uint64_t id, Duration delay, TimeBase base, Timer timer);
  bool HasQueued();
  bool TimerDueNow() const;
  bool NeedsFrames(bool countBackground) const;
  // Virtual time until the earliest timer, if any can become due.
  std::optional<Duration> UntilNextTimer() const;
  // One step of the virtual-time driver; false when there is nothing left (nothing but
  // background work, unless that counts).
  bool StepTowardsIdle(bool countBackground);
  void WaitForPost(std::chrono::milliseconds realLimit);

  Clock& clock_;
  std::thread::id mainThread_;
  std::shared_ptr<LoopAnchor> anchor_;

  std::mutex queueMutex_;
  std::condition_variable queueSignal_;
  std::deque<std::function<void()>> queue_;
  std::atomic<int> externalWork_{0};

  std::multimap<double, Timer> gameTimers_;  // keyed by game time in seconds
  std::multimap<Duration, Timer> realTimers_;
  struct TimerKey { TimeBase base; double game; Duration real; Activity activity; };
  std::map<uint64_t, TimerKey> timerIndex_;
  size_t foregroundTimers_ = 0;
  uint64_t nextTimerId_ = 1;

  std::vector<Waiter> nextFrame_, thisFrame_, endOfFrame_, fixedStep_;
  std::map<int, std::pair<Phase, std::function<void()>>> phaseHandlers_;
  std::map<int, std::function<bool()>> busyChecks_;
  int nextHandlerId_ = 1;
  std::set<void*> roots_;
  bool destroying_ = false;

  Duration lastFrame_{0};
  Duration frameInterval_ = std::chrono::milliseconds(16);
  float deltaTime_ = 0, unscaledDeltaTime_ = 0, fixedDeltaTime_ = 0.02f, timeScale_ = 1.0f;
  double gameTime_ = 0, fixedAccumulator_ = 0;
  uint64_t frameCount_ = 0;
  bool inFixedStep_ = false;
};

}  // namespace engine
