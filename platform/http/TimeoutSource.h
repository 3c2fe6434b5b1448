#pragma once
#include <chrono>
#include <memory>

#include "platform/engine/Cancellation.h"
#include "platform/engine/Clock.h"

namespace http {

// A cancellation source that fires once a duration has passed on the engine's clock (virtual
// time in tests), counted from construction. Armed as a main-loop timer, also from other
// threads; when the calling thread is the main thread and is about to block (a synchronous
// send), or no engine runs, a watch thread reads the clock instead, since no loop timer could
// fire. Destruction disarms it.
class TimeoutSource {
 public:
  TimeoutSource(engine::Duration timeout, bool callerBlocksMainThread);
  ~TimeoutSource();
  TimeoutSource(const TimeoutSource&) = delete;
  TimeoutSource& operator=(const TimeoutSource&) = delete;

  engine::CancellationToken Token() const;
  bool HasFired() const;

  struct Timer;

 private:
  std::shared_ptr<Timer> timer_;
};

}  // namespace http
