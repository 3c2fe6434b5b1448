/*
 * Steps coroutines on the main loop in a cycle of two methods: Advance resumes the innermost frame
 * until it yields something to wait for, and ScheduleWake books a callback for that wait which
 * calls Advance again. Start enters the cycle, and Finish leaves it by removing the entry and
 * destroying the root frame. One scheduler exists at a time, reached through a global pointer, and
 * booking or cancelling a wait goes through the current MainLoop.
 */
#include "platform/engine/RoutineScheduler.h"

#include <stdexcept>

#include "platform/engine/EngineLog.h"
#include "platform/engine/MainLoop.h"

namespace engine {
namespace {
RoutineScheduler* g_scheduler = nullptr;
}

RoutineScheduler* RoutineScheduler::TryCurrent() { return g_scheduler; }

RoutineScheduler::RoutineScheduler() {
  if (g_scheduler) throw std::logic_error("a RoutineScheduler already exists");
  g_scheduler = this;
}

RoutineScheduler::~RoutineScheduler() {
  for (auto& [id, r] : running_)
    if (!r->stack.empty()) r->stack.front().destroy();
  running_.clear();
  g_scheduler = nullptr;
}

RoutineScheduler& RoutineScheduler::Current() {
  if (!g_scheduler) throw std::logic_error("no RoutineScheduler is running");
  return *g_scheduler;
}

RoutineHandle RoutineScheduler::Start(Routine routine, const void* owner, Activity activity) {
  if (!routine) return {};
  uint64_t id = nextId_++;
  auto r = std::make_unique<Running>();
  r->id = id;
  r->owner = owner;
  r->activity = activity;
  r->stack.push_back(routine.Release());
  running_.emplace(id, std::move(r));
  Advance(id);
  return running_.count(id) ? RoutineHandle(id) : RoutineHandle();
}

void RoutineScheduler::Stop(RoutineHandle handle) {
  auto it = running_.find(handle.Id());
  if (it == running_.end()) return;
  // A coroutine frame must not be destroyed while it is executing, so a routine that stops itself
  // during its step is only marked, and Advance finishes it once the frame has suspended.
  if (it->second->stepping) {
    it->second->stopRequested = true;
    return;
  }
  Finish(handle.Id());
}

void RoutineScheduler::StopAll(const void* owner) {
  // The ids are collected first because Stop can erase from the map that is being walked.
  std::vector<uint64_t> ids;
  for (auto& [id, r] : running_)
    if (r->owner == owner) ids.push_back(id);
  for (auto id : ids) Stop(RoutineHandle(id));
}

void RoutineScheduler::Finish(uint64_t id) {
  auto it = running_.find(id);
  if (it == running_.end()) return;
  auto r = std::move(it->second);
  // The entry leaves the map before its frame is destroyed, so destructors in the frame that ask
  // about this id, or stop it, find it gone.
  running_.erase(it);
  if (r->timer) MainLoop::Current().CancelTimer(r->timer);
  if (!r->stack.empty()) r->stack.front().destroy();
}

void RoutineScheduler::Advance(uint64_t id) {
  auto it = running_.find(id);
  if (it == running_.end()) return;
  // This reference stays valid if the step starts or stops other routines, since each entry lives
  // on the heap and the map only holds its pointer.
  Running& r = *it->second;
  r.timer = 0;
  ++r.generation;
  r.stepping = true;
  for (;;) {
    auto h = r.stack.back();
    h.resume();
    auto& promise = h.promise();
    // An error in a nested routine ends the whole stack: it is logged here and the outer routines
    // are not resumed to handle it.
    if (promise.error) {
      EngineLog::Exception(promise.error);
      r.stepping = false;
      Finish(id);
      return;
    }
    if (r.stopRequested) {
      r.stepping = false;
      Finish(id);
      return;
    }
    // This test must come before the one for nesting, because a finished promise still holds the
    // wait kind of its last yield. With A yielding B, the stack grows to A, B; when B ends it is
    // popped, its frame is freed through A, and A resumes within the same call.
    if (h.done()) {
      if (r.stack.size() == 1) {
        r.stepping = false;
        Finish(id);  // frees the root frame
        return;
      }
      r.stack.pop_back();
      auto& parent = r.stack.back().promise();
      parent.nested.destroy();
      parent.nested = {};
      continue;  // the outer routine goes on at once
    }
    if (promise.wait == Routine::WaitKind::Nested) {
      r.stack.push_back(promise.nested);
      continue;  // a nested routine starts at once
    }
    break;
  }
  r.stepping = false;
  ScheduleWake(r);
}

void RoutineScheduler::ScheduleWake(Running& r) {
  auto& loop = MainLoop::Current();
  uint64_t id = r.id, generation = r.generation;
  Activity activity = r.activity;
  // The wake-up carries the id and generation instead of a pointer, so one that fires after the
  // routine ended, or after it moved on to another wait, does nothing.
  auto wake = [this, id, generation] {
    auto it = running_.find(id);
    if (it != running_.end() && it->second->generation == generation) Advance(id);
  };
  auto& promise = r.stack.back().promise();
  auto toDuration = [](float s) {
    // Zero, negative and NaN seconds all become a zero delay, since none of them passes the
    // comparison.
    return std::chrono::duration_cast<Duration>(std::chrono::duration<double>(s > 0 ? s : 0));
  };
  switch (promise.wait) {
    case Routine::WaitKind::Seconds:
      r.timer = loop.AddTimer(toDuration(promise.seconds), TimeBase::Game, wake, activity);
      break;
    case Routine::WaitKind::SecondsRealtime:
      r.timer = loop.AddTimer(toDuration(promise.seconds), TimeBase::Real, wake, activity);
      break;
    case Routine::WaitKind::FixedStep: loop.OnNextFixedStep(wake, activity); break;
    case Routine::WaitKind::EndOfFrame: loop.OnEndOfFrame(wake, activity); break;
    case Routine::WaitKind::Operation: {
      // The operation keeps the loop busy while it runs; the routine goes on in the next frame.
      auto operation = std::move(promise.operation);
      operation->OnDone([&loop, wake, activity] { loop.OnNextFrame(wake, activity); });
      break;
    }
    default: loop.OnNextFrame(wake, activity); break;
  }
}

}  // namespace engine
