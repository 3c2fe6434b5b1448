#pragma once
#include <functional>

#include "platform/engine/Routine.h"
#include "Runtime/Utilities/RoutineHost.h"

namespace Velmo::Utilities {

// One-shot delayed actions on an owner, timed by the engine's own waits.
class WaitAndDoUtil {
 public:
  using Action = std::function<void()>;

  // Waits waitTime seconds of game time (scaled), then runs the action. A missing or destroyed
  // owner falls back to the shared CoroutineManager. The action is required
  // (std::invalid_argument("action") otherwise).
  static engine::RoutineHandle WaitAndDo(const Velmo::Utilities::RoutineOwner& owner, float waitTime, Action action);
  // The same in real time, unaffected by the time scale.
  static engine::RoutineHandle WaitAndDoRealtime(const Velmo::Utilities::RoutineOwner& owner, float waitTime, Action action);

  static engine::Routine WaitAndDoEnumerator(float waitTime, Action action);
  static engine::Routine WaitAndDoRealtimeEnumerator(float waitTime, Action action);
};

}  // namespace Velmo::Utilities
