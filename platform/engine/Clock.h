#pragma once
#include <chrono>

namespace engine {

using Duration = std::chrono::nanoseconds;
using std::chrono::milliseconds;
using std::chrono::seconds;

// Where time comes from: a monotonic clock that frames are measured on, and a wall clock.
class Clock {
 public:
  virtual ~Clock() = default;
  // Monotonic time since the clock was made.
  virtual Duration Elapsed() const = 0;
  // Wall clock as UTC.
  virtual std::chrono::system_clock::time_point UtcNow() const = 0;
  // Offset of the device's local time zone from UTC at this moment.
  virtual std::chrono::seconds LocalOffset() const = 0;
  // True when time only moves when a test moves it.
  virtual bool IsManual() const = 0;
};

}  // namespace engine
