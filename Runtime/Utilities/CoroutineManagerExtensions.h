#pragma once
#include "Runtime/Utilities/CoroutineManager.h"

namespace Velmo::Utilities {

// Starts and stops routines on an owner component, or on the shared CoroutineManager when the
// owner is missing or destroyed. A routine on an owner stops when the owner is destroyed or
// deactivated; one on the shared host survives scene loads.
class CoroutineManagerExtensions {
 public:
  // An empty handle when the routine ended in its first step, or when the app is quitting and
  // there is neither a live owner nor a live host. A background routine (a retry waiting for its
  // next attempt) does not keep the loop from being idle.
  static engine::RoutineHandle StartCoroutine(engine::Routine routine, const Velmo::Utilities::RoutineOwner& owner = {},
                                              engine::Activity activity = engine::Activity::Foreground);
  static void StopCoroutine(engine::RoutineHandle handle, const Velmo::Utilities::RoutineOwner& owner = {});
};

}  // namespace Velmo::Utilities
