/*
 * Holds elapsed time, wall clock and local offset under one mutex, so one thread can move time
 * while others read it.
 */
#include "platform/engine/ManualClock.h"

namespace engine {

// A fixed, recognisable start so that tests reading the wall clock are repeatable.
ManualClock::ManualClock() : utc_(std::chrono::sys_days{std::chrono::year{2026} / 1 / 1}) {}

Duration ManualClock::Elapsed() const {
  std::lock_guard lock(mutex_);
  return elapsed_;
}

std::chrono::system_clock::time_point ManualClock::UtcNow() const {
  std::lock_guard lock(mutex_);
  return utc_;
}

std::chrono::seconds ManualClock::LocalOffset() const {
  std::lock_guard lock(mutex_);
  return offset_;
}

// Moves both times together, so an hour's advance shows equally in Elapsed and UtcNow.
void ManualClock::Advance(Duration d) {
  std::lock_guard lock(mutex_);
  elapsed_ += d;
  utc_ += std::chrono::duration_cast<std::chrono::system_clock::duration>(d);
}

// Leaves elapsed_ alone, so a wall-clock jump makes no MainLoop timer due.
void ManualClock::SetUtc(std::chrono::system_clock::time_point t) {
  std::lock_guard lock(mutex_);
  utc_ = t;
}

void ManualClock::SetLocalOffset(std::chrono::seconds offset) {
  std::lock_guard lock(mutex_);
  offset_ = offset;
}

}  // namespace engine
