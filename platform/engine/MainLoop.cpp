/*
 * Drives everything the engine does on its main thread, one frame at a time. Other threads only
 * add to a locked queue; timers, waiters and phase handlers are kept without a lock and belong to
 * the main thread. RunFrame reads the clock, updates the times and then runs each kind of work in
 * a fixed order. The Run methods decide when the next frame comes: with a ManualClock they move
 * virtual time themselves, otherwise they wait for real time to pass. Callbacks may add or cancel
 * work while they run, so lists are moved or copied before they are walked.
 */
#include "platform/engine/MainLoop.h"

#include <algorithm>
#include <stdexcept>

#include "platform/engine/EngineLog.h"
#include "platform/engine/ManualClock.h"

namespace engine {
namespace {
std::atomic<MainLoop*> g_current{nullptr};

double Seconds(Duration d) { return std::chrono::duration<double>(d).count(); }
}  // namespace

MainLoop::MainLoop(Clock& clock)
    : clock_(clock), mainThread_(std::this_thread::get_id()), anchor_(std::make_shared<LoopAnchor>(this)) {
  lastFrame_ = clock_.Elapsed();
  MainLoop* expected = nullptr;
  // Only the first loop gets registered. When a second one throws here its destructor does not
  // run, so g_current keeps pointing at the first.
  if (!g_current.compare_exchange_strong(expected, this)) throw std::logic_error("a MainLoop already exists");
}

MainLoop::~MainLoop() {
  // Comes first, so that posts through the anchor from other threads are refused before any member
  // is torn down.
  anchor_->Detach();
  destroying_ = true;
  // Suspended coroutines are destroyed, never resumed: their timers and waiters go first.
  gameTimers_.clear();
  realTimers_.clear();
  nextFrame_.clear();
  thisFrame_.clear();
  endOfFrame_.clear();
  fixedStep_.clear();
  // Walks a copy, because a coroutine being destroyed may call UntrackRoot and erase from the set;
  // destroying_ keeps new roots out meanwhile.
  auto roots = roots_;
  roots_.clear();
  for (void* root : roots) std::coroutine_handle<>::from_address(root).destroy();
  {
    std::lock_guard lock(queueMutex_);
    queue_.clear();
  }
  phaseHandlers_.clear();
  busyChecks_.clear();
  g_current.store(nullptr);
}

MainLoop& MainLoop::Current() {
  MainLoop* loop = g_current.load();
  if (!loop) throw std::logic_error("no MainLoop is running");
  return *loop;
}

MainLoop* MainLoop::TryCurrent() { return g_current.load(); }

void MainLoop::Post(std::function<void()> action) {
  {
    std::lock_guard lock(queueMutex_);
    queue_.push_back(std::move(action));
  }
  queueSignal_.notify_all();
}

uint64_t MainLoop::AddTimer(Duration delay, TimeBase base, std::function<void()> callback, Activity activity) {
  uint64_t id = nextTimerId_++;
  return Schedule(id, delay, base, Timer{id, std::move(callback), activity});
}

uint64_t MainLoop::AddPeriodicTimer(Duration period, TimeBase base, std::function<void()> callback) {
  if (period <= Duration::zero()) throw std::invalid_argument("a periodic timer needs a positive period");
  uint64_t id = nextTimerId_++;
  return Schedule(id, period, base, Timer{id, std::move(callback), Activity::Background, period});
}

// Files the timer under its due time and records the same key in timerIndex_, which is how
// CancelTimer finds it again. A negative delay counts as zero. The callback never runs from here,
// even when already due.
uint64_t MainLoop::Schedule(uint64_t id, Duration delay, TimeBase base, Timer timer) {
  if (delay < Duration::zero()) delay = Duration::zero();
  Activity activity = timer.activity;
  auto [slot, added] = timerIndex_.try_emplace(id);
  if (added && activity == Activity::Foreground) ++foregroundTimers_;
  if (base == TimeBase::Game) {
    double due = gameTime_ + Seconds(delay);
    gameTimers_.emplace(due, std::move(timer));
    slot->second = {base, due, {}, activity};
  } else {
    Duration due = clock_.Elapsed() + delay;
    realTimers_.emplace(due, std::move(timer));
    slot->second = {base, 0, due, activity};
  }
  return id;
}

void MainLoop::CancelTimer(uint64_t id) {
  auto it = timerIndex_.find(id);
  if (it == timerIndex_.end()) return;
  // Several timers can share a due time, so the id picks the right one. If FireTimers has already
  // taken the timer out, nothing matches here, and removing the index entry below is what stops
  // it.
  auto erase = [id](auto& timers, auto key) {
    auto [first, last] = timers.equal_range(key);
    for (auto t = first; t != last; ++t)
      if (t->second.id == id) {
        timers.erase(t);
        return;
      }
  };
  if (it->second.base == TimeBase::Game)
    erase(gameTimers_, it->second.game);
  else
    erase(realTimers_, it->second.real);
  if (it->second.activity == Activity::Foreground) --foregroundTimers_;
  timerIndex_.erase(it);
}

void MainLoop::OnNextFrame(std::function<void()> callback, Activity activity) {
  nextFrame_.push_back({std::move(callback), activity});
}
void MainLoop::OnEndOfFrame(std::function<void()> callback, Activity activity) {
  endOfFrame_.push_back({std::move(callback), activity});
}
void MainLoop::OnNextFixedStep(std::function<void()> callback, Activity activity) {
  fixedStep_.push_back({std::move(callback), activity});
}

int MainLoop::AddPhaseHandler(Phase phase, std::function<void()> handler) {
  int id = nextHandlerId_++;
  phaseHandlers_[id] = {phase, std::move(handler)};
  return id;
}

void MainLoop::RemovePhaseHandler(int id) { phaseHandlers_.erase(id); }

int MainLoop::AddBusyCheck(std::function<bool()> check) {
  int id = nextHandlerId_++;
  busyChecks_[id] = std::move(check);
  return id;
}

void MainLoop::RemoveBusyCheck(int id) { busyChecks_.erase(id); }

void MainLoop::BeginExternalWork() { externalWork_.fetch_add(1); }

void MainLoop::EndExternalWork() {
  // The completion must be posted before this call: with the count at 0 and the queue empty,
  // RunUntilIdle could return before the result arrives.
  externalWork_.fetch_sub(1);
  queueSignal_.notify_all();
}

void MainLoop::TrackRoot(std::coroutine_handle<> root) {
  if (!destroying_) roots_.insert(root.address());
}

void MainLoop::UntrackRoot(std::coroutine_handle<> root) { roots_.erase(root.address()); }

double MainLoop::RealtimeSinceStartup() const { return Seconds(clock_.Elapsed()); }

void MainLoop::RunWaiters(std::vector<Waiter>& list) {
  // A callback that registers itself again lands in the emptied list and waits for the next run
  // instead of extending this one.
  auto batch = std::move(list);
  list.clear();
  for (auto& waiter : batch) {
    try {
      waiter.callback();
    } catch (...) {
      EngineLog::Exception(std::current_exception());
    }
  }
}

void MainLoop::RunPhase(Phase phase) {
  // Copied so that handlers can add or remove handlers while running; one removed during the pass
  // still runs this time.
  std::vector<std::function<void()>> handlers;
  for (auto& [id, entry] : phaseHandlers_)
    if (entry.first == phase) handlers.push_back(entry.second);
  for (auto& handler : handlers) handler();
}

void MainLoop::DrainQueue() {
  for (;;) {
    std::function<void()> action;
    {
      // The lock is held only to take one action, so an action may itself post; what it posts runs
      // in this same drain.
      std::lock_guard lock(queueMutex_);
      if (queue_.empty()) return;
      action = std::move(queue_.front());
      queue_.pop_front();
    }
    try {
      action();
    } catch (...) {
      EngineLog::Exception(std::current_exception());
    }
  }
}

void MainLoop::FireTimers() {
  // Only the timers due at the start of this pass fire; ones they add wait for a later frame.
  // A due timer stays in the index until it fires, so that an earlier callback of the same pass
  // can still cancel it. A periodic timer stays in it while it fires, so that its own callback
  // can cancel it too; it is then due again one period after the time it was due.
  struct Due {
    Timer timer;
    TimeBase base;
    double game;
    Duration real;
  };
  std::vector<Due> due;
  // The small tolerance absorbs rounding in the summed game time, which could otherwise leave a
  // timer a hair short of due. Game timers are collected first and so fire before real ones, each
  // group in due order.
  for (auto it = gameTimers_.begin(); it != gameTimers_.end() && it->first <= gameTime_ + 1e-9;) {
    due.push_back({std::move(it->second), TimeBase::Game, it->first, {}});
    it = gameTimers_.erase(it);
  }
  Duration now = clock_.Elapsed();
  for (auto it = realTimers_.begin(); it != realTimers_.end() && it->first <= now;) {
    due.push_back({std::move(it->second), TimeBase::Real, 0, it->first});
    it = realTimers_.erase(it);
  }
  for (auto& entry : due) {
    auto& timer = entry.timer;
    auto indexed = timerIndex_.find(timer.id);
    if (indexed == timerIndex_.end()) continue;  // cancelled meanwhile
    bool periodic = timer.period > Duration::zero();
    // A one-shot timer leaves the index before its callback, so cancelling its own id from inside
    // does nothing and the foreground count drops just once.
    if (!periodic) {
      if (indexed->second.activity == Activity::Foreground) --foregroundTimers_;
      timerIndex_.erase(indexed);
    }
    try {
      timer.callback();
    } catch (...) {
      EngineLog::Exception(std::current_exception());
    }
    if (!periodic || !timerIndex_.count(timer.id)) continue;
    // The next due time follows the last one, so a late frame does not shift the schedule.
    if (entry.base == TimeBase::Game) {
      // With a period of 2 s, a timer due at 10.0 but fired at 10.3 is next due at 12.0, not 12.3.
      double next = entry.game + Seconds(timer.period);
      timerIndex_[timer.id] = {TimeBase::Game, next, {}, timer.activity};
      gameTimers_.emplace(next, std::move(timer));
    } else {
      Duration next = entry.real + timer.period;
      timerIndex_[timer.id] = {TimeBase::Real, 0, next, timer.activity};
      realTimers_.emplace(next, std::move(timer));
    }
  }
}

void MainLoop::RunFrame() {
  Duration now = clock_.Elapsed();
  double unscaled = Seconds(now - lastFrame_);
  lastFrame_ = now;
  unscaledDeltaTime_ = float(unscaled);
  deltaTime_ = float(unscaled * timeScale_);
  // Game time adds up scaled deltas, so a time scale of 0 freezes game timers while real timers go
  // on.
  gameTime_ += deltaTime_;
  ++frameCount_;

  fixedAccumulator_ += deltaTime_;
  // Runs as many whole steps as the frame covers and carries the rest over: a 0.05 s frame with
  // 0.02 s steps runs two and keeps about 0.01. A step length of 0 turns fixed steps off and
  // avoids an endless loop.
  while (fixedDeltaTime_ > 0 && fixedAccumulator_ + 1e-9 >= fixedDeltaTime_) {
    fixedAccumulator_ -= fixedDeltaTime_;
    inFixedStep_ = true;
    RunPhase(Phase::FixedStep);
    RunWaiters(fixedStep_);
    inFixedStep_ = false;
  }

  DrainQueue();
  FireTimers();
  // Taken after the queue and timers have run, so a wait they register still ends in this frame,
  // while one registered from the update phase onwards waits for the next.
  thisFrame_ = std::move(nextFrame_);
  nextFrame_.clear();
  RunPhase(Phase::Update);
  RunWaiters(thisFrame_);
  RunPhase(Phase::Routines);
  RunPhase(Phase::LateUpdate);
  RunWaiters(endOfFrame_);
  RunPhase(Phase::Cleanup);
}

bool MainLoop::HasQueued() {
  std::lock_guard lock(queueMutex_);
  return !queue_.empty();
}

bool MainLoop::TimerDueNow() const {
  if (!gameTimers_.empty() && gameTimers_.begin()->first <= gameTime_ + 1e-9) return true;
  return !realTimers_.empty() && realTimers_.begin()->first <= clock_.Elapsed();
}

bool MainLoop::NeedsFrames(bool countBackground) const {
  auto waiting = [countBackground](const std::vector<Waiter>& list) {
    return std::any_of(list.begin(), list.end(), [countBackground](const Waiter& w) {
      return countBackground || w.activity == Activity::Foreground;
    });
  };
  if (waiting(nextFrame_) || waiting(endOfFrame_) || waiting(fixedStep_)) return true;
  // Busy checks count whatever countBackground says, since they carry no activity of their own.
  for (auto& [id, check] : busyChecks_)
    if (check()) return true;
  return false;
}

std::optional<Duration> MainLoop::UntilNextTimer() const {
  std::optional<Duration> next;
  if (!realTimers_.empty()) next = std::max(Duration::zero(), realTimers_.begin()->first - clock_.Elapsed());
  // At time scale 0 no game timer can come due, and the division below would fail. At scale 2, a
  // timer 3 s of game time away is 1.5 s of clock time away.
  if (!gameTimers_.empty() && timeScale_ > 0) {
    auto wait = std::chrono::duration_cast<Duration>(
        std::chrono::duration<double>((gameTimers_.begin()->first - gameTime_) / timeScale_));
    // Round up so that the frame lands at or after the due time.
    wait += Duration(1);
    wait = std::max(Duration::zero(), wait);
    if (!next || wait < *next) next = wait;
  }
  return next;
}

void MainLoop::WaitForPost(std::chrono::milliseconds realLimit) {
  std::unique_lock lock(queueMutex_);
  // Also ends when no external work is left, as then no completion is still to come.
  queueSignal_.wait_for(lock, realLimit, [this] { return !queue_.empty() || externalWork_.load() == 0; });
}

// Picks the cheapest way forward, in this order: work already due runs without moving the clock,
// waiters and busy parts get one frame interval, external work is waited for, and only then does
// time jump to the next timer. Jumping earlier would skip frames that waiters need or overtake
// work still out.
bool MainLoop::StepTowardsIdle(bool countBackground) {
  auto* manual = dynamic_cast<ManualClock*>(&clock_);
  auto advance = [&](Duration d) {
    if (manual)
      manual->Advance(d);
    else
      std::this_thread::sleep_for(d);
  };
  if (HasQueued() || TimerDueNow()) {
    RunFrame();
    return true;
  }
  if (NeedsFrames(countBackground)) {
    advance(frameInterval_);
    RunFrame();
    return true;
  }
  if (externalWork_.load() > 0) {
    // Virtual time runs no faster than real time while work off the main thread is out.
    auto before = std::chrono::steady_clock::now();
    // The wait is capped so that callers get to check their limit again even if nothing is posted.
    WaitForPost(std::chrono::milliseconds(100));
    if (manual) manual->Advance(std::chrono::steady_clock::now() - before);
    RunFrame();
    return true;
  }
  // While a foreground timer exists the jump goes to the earliest timer of either kind, so
  // background timers on the way fire on time.
  if (!countBackground && foregroundTimers_ == 0) return false;
  if (auto next = UntilNextTimer()) {
    advance(*next);
    RunFrame();
    return true;
  }
  return false;
}

bool MainLoop::RunUntil(const std::function<bool()>& done, Duration limit) {
  Duration end = clock_.Elapsed() + limit;
  while (!done()) {
    if (clock_.Elapsed() > end) return false;
    if (!StepTowardsIdle(true)) return done();
  }
  return true;
}

bool MainLoop::RunUntilIdle(Duration limit) {
  Duration end = clock_.Elapsed() + limit;
  while (StepTowardsIdle(false))
    if (clock_.Elapsed() > end) return false;
  return true;
}

void MainLoop::RunFor(Duration duration) {
  Duration end = clock_.Elapsed() + duration;
  auto* manual = dynamic_cast<ManualClock*>(&clock_);
  int zeroSteps = 0;
  while (clock_.Elapsed() < end) {
    Duration step = std::min(frameInterval_, end - clock_.Elapsed());
    if (manual) {
      // Land frames exactly on timer due times, so that virtual times are exact.
      if (auto next = UntilNextTimer()) step = std::min(step, *next);
      // A timer due right now gives a zero step, which runs a frame without moving time. If each
      // frame adds another such timer the loop would never end, so after 1000 zero steps in a row
      // a full frame interval is forced.
      if (step <= Duration::zero() && ++zeroSteps > 1000) step = frameInterval_;
      if (step > Duration::zero()) zeroSteps = 0;
      // Virtual time runs no faster than real time while work off the main thread is out.
      if (externalWork_.load() > 0 && !HasQueued())
        WaitForPost(std::chrono::duration_cast<std::chrono::milliseconds>(step));
      manual->Advance(std::max(step, Duration::zero()));
    } else {
      // On a real clock a post cuts the wait short and brings the frame forward.
      std::unique_lock lock(queueMutex_);
      queueSignal_.wait_for(lock, step, [this] { return !queue_.empty(); });
    }
    RunFrame();
  }
}

void MainLoop::RunRealtime(const std::atomic<bool>& stop) {
  while (!stop.load()) {
    auto frameStart = clock_.Elapsed();
    RunFrame();
    auto spent = clock_.Elapsed() - frameStart;
    if (spent < frameInterval_) {
      std::unique_lock lock(queueMutex_);
      // Setting stop does not signal by itself; it is noticed at the next wake-up, at the latest
      // when the frame interval runs out.
      queueSignal_.wait_for(lock, frameInterval_ - spent, [&] { return !queue_.empty() || stop.load(); });
    }
  }
}

}  // namespace engine
