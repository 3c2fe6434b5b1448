#pragma once
#include <chrono>
#include <mutex>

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

// The real steady clock of the machine.
class SteadyClock final : public Clock {
 public:
  SteadyClock();
  Duration Elapsed() const override;
  std::chrono::system_clock::time_point UtcNow() const override;
  std::chrono::seconds LocalOffset() const override;
  bool IsManual() const override { return false; }

 private:
  std::chrono::steady_clock::time_point start_;
};

// Virtual time for tests: nothing moves until Advance is called.
class ManualClock final : public Clock {
 public:
  ManualClock();
  Duration Elapsed() const override;
  std::chrono::system_clock::time_point UtcNow() const override;
  std::chrono::seconds LocalOffset() const override;
  bool IsManual() const override { return true; }

  void Advance(Duration d);
  void SetUtc(std::chrono::system_clock::time_point t);
  void SetLocalOffset(std::chrono::seconds offset);

 private:
  mutable std::mutex mutex_;
  Duration elapsed_{0};
  std::chrono::system_clock::time_point utc_;
  std::chrono::seconds offset_{0};
};

// Broken-down local time, what a log line or a calendar shows.
struct LocalTime {
  int year, month, day, hour, minute, second, millisecond;
};
LocalTime ToLocalTime(const Clock& clock);
LocalTime ToUtcTime(std::chrono::system_clock::time_point t);

}  // namespace engine
