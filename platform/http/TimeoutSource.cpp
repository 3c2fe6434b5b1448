#include "platform/http/TimeoutSource.h"

#include <algorithm>
#include <condition_variable>
#include <list>
#include <mutex>
#include <thread>

#include "platform/engine/Engine.h"
#include "platform/engine/MainLoop.h"

namespace http {

namespace {
struct WatchEntry {
  std::weak_ptr<TimeoutSource::Timer> timer;
  engine::Duration deadline;
  bool engineClock = false;
};
}  // namespace

struct TimeoutSource::Timer {
  engine::CancellationTokenSource source;
  std::mutex mutex;
  bool disarmed = false;
  std::uint64_t loopTimer = 0;
  bool byWatch = false;  // set once, before the timer is shared
  // Guarded by the watch's lock: the timer's place there while it waits.
  bool watched = false;
  std::list<WatchEntry>::iterator watchEntry;

  void Fire() {
    {
      std::lock_guard lock(mutex);
      if (disarmed) return;
    }
    source.Cancel();
  }
};

namespace {

// Reads a clock for deadlines while no loop timer can fire. One thread for the process,
// started at first use. It sleeps until the earliest deadline; only an engine clock, which may
// jump, is read every kPoll. A finished exchange takes its entry out at once, so a run of quick
// exchanges never wakes the watch.
class ClockWatch {
 public:
  static ClockWatch& Instance() {
    static ClockWatch watch;
    return watch;
  }

  void Add(const std::shared_ptr<TimeoutSource::Timer>& timer, engine::Duration timeout) {
    std::lock_guard lock(mutex_);
    // The clock is chosen once: an engine that stops later must not be read again.
    const bool engineClock = engine::Engine::IsRunning();
    timer->watchEntry = entries_.insert(entries_.end(), {timer, Now(engineClock) + timeout, engineClock});
    timer->watched = true;
    if (!thread_.joinable()) thread_ = std::thread([this] { Run(); });
    const SteadyTime due = SteadyAfter(engineClock ? std::min(timeout, kPoll) : timeout);
    if (due < wakeAt_) {
      wakeAt_ = due;
      signal_.notify_all();
    }
  }

  void Remove(TimeoutSource::Timer& timer) {
    std::lock_guard lock(mutex_);
    if (!timer.watched) return;
    entries_.erase(timer.watchEntry);
    timer.watched = false;
  }

  ~ClockWatch() {
    {
      std::lock_guard lock(mutex_);
      stop_ = true;
    }
    signal_.notify_all();
    if (thread_.joinable()) thread_.join();
  }

 private:
  using SteadyTime = std::chrono::steady_clock::time_point;
  static constexpr engine::Duration kPoll = std::chrono::milliseconds(5);
  static constexpr SteadyTime kNever = SteadyTime::max();

  // The steady time after a wait, kNever for a wait beyond the clock's range.
  static SteadyTime SteadyAfter(engine::Duration wait) {
    const SteadyTime now = std::chrono::steady_clock::now();
    if (wait >= std::chrono::duration_cast<engine::Duration>(kNever - now)) return kNever;
    return now + std::chrono::duration_cast<std::chrono::steady_clock::duration>(wait);
  }

  // The engine's clock when one runs (a blocked main thread cannot shut it down), else the
  // machine's steady clock.
  static engine::Duration Now(bool engineClock) {
    if (engineClock && engine::Engine::IsRunning()) return engine::Engine::Current().clock().Elapsed();
    return std::chrono::duration_cast<engine::Duration>(std::chrono::steady_clock::now().time_since_epoch());
  }

  void Run() {
    std::unique_lock lock(mutex_);
    while (!stop_) {
      std::vector<std::shared_ptr<TimeoutSource::Timer>> due;
      SteadyTime next = kNever;
      for (auto it = entries_.begin(); it != entries_.end();) {
        const engine::Duration now = Now(it->engineClock);
        auto timer = it->timer.lock();
        if (!timer || now >= it->deadline) {
          if (timer) {
            timer->watched = false;
            due.push_back(std::move(timer));
          }
          it = entries_.erase(it);
          continue;
        }
        const engine::Duration left = it->deadline - now;
        next = std::min(next, SteadyAfter(it->engineClock ? std::min(left, kPoll) : left));
        ++it;
      }
      if (!due.empty()) {
        lock.unlock();
        for (auto& timer : due) timer->Fire();
        lock.lock();
        continue;
      }
      wakeAt_ = next;
      if (next == kNever) {
        signal_.wait(lock);
      } else {
        signal_.wait_until(lock, next);
      }
    }
  }

  std::mutex mutex_;
  std::condition_variable signal_;
  std::list<WatchEntry> entries_;
  SteadyTime wakeAt_ = kNever;  // when the watch looks next
  std::thread thread_;
  bool stop_ = false;
};

}  // namespace

TimeoutSource::TimeoutSource(engine::Duration timeout, bool callerBlocksMainThread)
    : timer_(std::make_shared<Timer>()) {
  auto* loop = engine::MainLoop::TryCurrent();
  bool onMainThread = loop != nullptr && loop->IsMainThread();
  if (loop == nullptr || (onMainThread && callerBlocksMainThread)) {
    timer_->byWatch = true;
    ClockWatch::Instance().Add(timer_, timeout);
    return;
  }
  // Counted from now, also when the timer is armed later through a post.
  engine::Duration deadline = loop->GetClock().Elapsed() + timeout;
  auto arm = [timer = timer_, deadline, loop] {
    std::lock_guard lock(timer->mutex);
    if (timer->disarmed) return;
    timer->loopTimer =
        loop->AddTimer(deadline - loop->GetClock().Elapsed(), engine::TimeBase::Real, [timer] { timer->Fire(); });
  };
  if (onMainThread) {
    arm();
  } else if (auto anchor = loop->Anchor().lock()) {
    anchor->Post(arm);
  }
}

engine::CancellationToken TimeoutSource::Token() const { return timer_->source.Token(); }

bool TimeoutSource::HasFired() const { return timer_->source.IsCancellationRequested(); }

TimeoutSource::~TimeoutSource() {
  if (timer_->byWatch) ClockWatch::Instance().Remove(*timer_);
  std::uint64_t loopTimer = 0;
  {
    std::lock_guard lock(timer_->mutex);
    timer_->disarmed = true;
    loopTimer = timer_->loopTimer;
  }
  if (loopTimer == 0) return;
  auto* loop = engine::MainLoop::TryCurrent();
  if (loop == nullptr) return;
  if (loop->IsMainThread()) {
    loop->CancelTimer(loopTimer);
  } else if (auto anchor = loop->Anchor().lock()) {
    anchor->Post([loop, loopTimer] { loop->CancelTimer(loopTimer); });
  }
}

}  // namespace http
