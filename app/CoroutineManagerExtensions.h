#pragma once
#include "app/CoroutineManager.h"
#include "platform/engine/Routine.h"

namespace sudoku {

class CoroutineManagerExtensions {
 public:
  // Starts the routine on the owner, or on the game's shared CoroutineManager when the owner is
  // missing or destroyed; returns its handle.
  static engine::RoutineHandle StartCoroutine(engine::Routine routine, const Velmo::Utilities::RoutineOwner& owner = {},
                                              engine::Activity activity = engine::Activity::Foreground);
};

}  // namespace sudoku
