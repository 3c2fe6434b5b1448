#pragma once
#include "Runtime/Utilities/MainThreadDispatcher.h"

namespace sudoku {

// The game's hand-over of work to the main thread, with a queue of its own (apart from the
// runtime's). `AddAction` (any thread) queues an action; the persistent "ThreadDispatcher"
// object that the load hook `Init` creates after the first scene has loaded runs the queue,
// first in first out, once per frame.
class ThreadDispatcher final : public Velmo::Utilities::MainThreadDispatcher<ThreadDispatcher> {
 public:
  static constexpr const char* kLoadHookName = "sudoku.ThreadDispatcher.Init";
};

}  // namespace sudoku
