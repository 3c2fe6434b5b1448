#include "platform/http/TimeoutSource.h"

#include <condition_variable>
#include <list>
#include <mutex>
#include <thread>

#include "platform/engine/Engine.h"
#include "platform/engine/MainLoop.h"

namespace http {

struct TimeoutSource::Timer {
  engine::CancellationTokenSource source;
  std::mutex mutex;
  bool disarmed = false;
  std::uint64_t loopTimer = 0;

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
// started at first use.
class ClockWatch {
 public:
  static ClockWatch& Instance() {
    static ClockWatch watch;
    return watch;
  }

  void Add(std::shared_ptr<TimeoutSource::Timer> timer, engine::Duration timeout) {
    std::lock_guard lock(mutex_);
    const bool idle = entries_.empty();
    // The clock is chosen once: an engine that stops later must not be read again.
    const bool engineClock = engine::Engine::IsRunning();
    entries_.push_back({std::move(timer), Now(engineClock) + timeout, engineClock});
    if (!thread_.joinable()) thread_ = std::thread([this] { Run(); });
    // A busy watch looks again within 5 ms; only an idle one needs waking.
    if (idle) signal_.notify_all();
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
  struct Entry {
    std::weak_ptr<TimeoutSource::Timer> timer;
    engine::Duration deadline;
    bool engineClock = false;
  };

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
      for (auto it = entries_.begin(); it != entries_.end();) {
        auto timer = it->timer.lock();
        // A finished exchange's entry goes without reading any clock.
        if (!timer || Now(it->engineClock) >= it->deadline) {
          if (timer) due.push_back(std::move(timer));
          it = entries_.erase(it);
        } else {
          ++it;
        }
      }
      if (!due.empty()) {
        lock.unlock();
        for (auto& timer : due) timer->Fire();
        lock.lock();
        continue;
      }
      if (entries_.empty()) {
        signal_.wait(lock);
      } else {
        signal_.wait_for(lock, std::chrono::milliseconds(5));
      }
    }
  }

  std::mutex mutex_;
  std::condition_variable signal_;
  std::list<Entry> entries_;
  std::thread thread_;
  bool stop_ = false;
};

}  // namespace

TimeoutSource::TimeoutSource(engine::Duration timeout, bool callerBlocksMainThread)
    : timer_(std::make_shared<Timer>()) {
  auto* loop = engine::MainLoop::TryCurrent();
  bool onMainThread = loop != nullptr && loop->IsMainThread();
  if (loop == nullptr || (onMainThread && callerBlocksMainThread)) {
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
