#pragma once
#include <functional>

#include "platform/engine/Clock.h"

namespace scripted {

// Where a stand-in's callbacks run.
enum class CallbackThread { MainLoop, SdkThread };

// Delivers a stand-in's answer after a virtual delay. On SdkThread the call runs on a thread
// of its own; the loop waits for that thread to end, so virtual time stays exact and nothing
// outlives the test that scripted it.
class CallbackDelivery {
 public:
  // Main thread. A delay of zero still waits for the next timer pass of the loop.
  static void After(engine::Duration delay, CallbackThread thread, std::function<void()> call);
  // Runs the call now on the chosen thread.
  static void Now(CallbackThread thread, const std::function<void()>& call);
};

}  // namespace scripted
