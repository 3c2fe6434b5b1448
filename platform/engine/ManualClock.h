/*
 * Declares a clock that keeps its times in plain fields, which MainLoop recognises by type and
 * advances itself instead of sleeping.
 */
#pragma once
#include <chrono>
#include <mutex>

#include "platform/engine/Clock.h"

namespace engine {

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
  // Mutable so that the const readers can lock it.
  mutable std::mutex mutex_;
  Duration elapsed_{0};
  // Follows elapsed_ in Advance, but SetUtc moves it alone.
  std::chrono::system_clock::time_point utc_;
  std::chrono::seconds offset_{0};
};

}  // namespace engine
