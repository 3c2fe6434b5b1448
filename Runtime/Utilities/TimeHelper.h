#pragma once
#include <functional>

namespace Velmo::Utilities {

// A time source: seconds that passed in the current frame (or fixed step).
using TimeSource = std::function<float()>;

// Ready-made time sources, made once and handed out again, so routines that take one per call
// allocate nothing for it. Main thread.
class TimeHelper {
 public:
  // The engine's frame time, scaled by the time scale.
  static const TimeSource& DeltaTimeFunc();
  // The frame time unaffected by the time scale.
  static const TimeSource& UnscaledDeltaTimeFunc();
  // The fixed physics step.
  static const TimeSource& FixedDeltaTimeFunc();
};

}  // namespace Velmo::Utilities
