#pragma once
#include <functional>

namespace Velmo::AdService::Adapters {

// The retry schedule every adapter uses after a failed load: 2 to the power min(failures, cap)
// seconds of unscaled frame time, waited by a routine of the shared routine host. The wait is
// background work: it never keeps the loop from being idle. Main thread.
class AdLoadRetry {
 public:
  static float DelaySeconds(int consecutiveFailures, int cap);
  // Runs the action once the delay has passed.
  static void Schedule(float delaySeconds, std::function<void()> action);
};

}  // namespace Velmo::AdService::Adapters
