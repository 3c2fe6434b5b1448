/*
 * Supplies time from the system or from values moved by hand, and splits a time point into
 * calendar fields. The steady clock measures elapsed time from its construction, apart from the
 * wall clock, which may jump. The manual clock guards its values with one mutex and changes only
 * when told to.
 */
#include "platform/engine/Clock.h"

#include <ctime>

namespace engine {

SteadyClock::SteadyClock() : start_(std::chrono::steady_clock::now()) {}

Duration SteadyClock::Elapsed() const { return std::chrono::steady_clock::now() - start_; }

std::chrono::system_clock::time_point SteadyClock::UtcNow() const { return std::chrono::system_clock::now(); }

std::chrono::seconds SteadyClock::LocalOffset() const {
  std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  return std::chrono::seconds(local.tm_gmtoff);
}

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

void ManualClock::Advance(Duration d) {
  std::lock_guard lock(mutex_);
  elapsed_ += d;
  utc_ += std::chrono::duration_cast<std::chrono::system_clock::duration>(d);
}

void ManualClock::SetUtc(std::chrono::system_clock::time_point t) {
  std::lock_guard lock(mutex_);
  // Moves only the wall clock; elapsed time stays as it was.
  utc_ = t;
}

void ManualClock::SetLocalOffset(std::chrono::seconds offset) {
  std::lock_guard lock(mutex_);
  offset_ = offset;
}

LocalTime ToUtcTime(std::chrono::system_clock::time_point t) {
  using namespace std::chrono;
  // floor rounds toward the past, so times before the epoch still get a non-negative time of day:
  // one millisecond before it gives 23:59:59.999 of the previous day.
  auto days = floor<std::chrono::days>(t);
  year_month_day ymd{days};
  hh_mm_ss hms{floor<milliseconds>(t - days)};
  return {int(ymd.year()), int(unsigned(ymd.month())), int(unsigned(ymd.day())), int(hms.hours().count()),
          int(hms.minutes().count()), int(hms.seconds().count()), int(hms.subseconds().count())};
}

// Adds the offset before splitting, so 23:30 UTC with 3600 seconds becomes 00:30 of the next day.
LocalTime ToLocalTime(const Clock& clock) { return ToUtcTime(clock.UtcNow() + clock.LocalOffset()); }

}  // namespace engine
