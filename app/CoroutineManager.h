#pragma once
#include "platform/hosts/RoutineHost.h"

namespace sudoku {

// The game's shared persistent host of frame-stepped routines, "CoroutineManager", made on
// first use; apart from the runtime's host.
class CoroutineManager final : public hosts::RoutineHost<CoroutineManager> {
 public:
  static constexpr const char* kObjectName = "CoroutineManager";
};

}  // namespace sudoku
