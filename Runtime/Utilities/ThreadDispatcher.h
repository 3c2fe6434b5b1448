#pragma once
#include "Runtime/Utilities/MainThreadDispatcher.h"

namespace Velmo::Utilities {

// The runtime's hand-over of work to the main thread. `AddAction` (any thread) queues an
// action; the persistent "ThreadDispatcher" object that the load hook `Init` creates after the
// first scene has loaded runs the queue, first in first out, once per frame. The queue is the
// runtime's own, apart from the game's.
class ThreadDispatcher final : public Velmo::Utilities::MainThreadDispatcher<ThreadDispatcher> {
 public:
  static constexpr const char* kLoadHookName = "Velmo.Utilities.ThreadDispatcher.Init";
};

}  // namespace Velmo::Utilities
