#pragma once
#include "Runtime/Utilities/RoutineHost.h"

namespace sudoku {

// The game's shared persistent host of frame-stepped routines, "CoroutineManager", made on
// first use; apart from the runtime's host.
class CoroutineManager final : public Velmo::Utilities::RoutineHost<CoroutineManager> {
 public:
  static constexpr const char* kObjectName = "CoroutineManager";
};

}  // namespace sudoku
