#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "platform/engine/MainLoop.h"
#include "platform/engine/Routine.h"
#include "platform/engine/RoutineHandle.h"

namespace engine {

// Runs routines on the main loop. An owner key groups routines so that they stop together when
// their owner goes away.
class RoutineScheduler {
 public:
  RoutineScheduler();
  ~RoutineScheduler();
  static RoutineScheduler& Current();
  static RoutineScheduler* TryCurrent();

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
