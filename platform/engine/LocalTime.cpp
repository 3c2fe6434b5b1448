/*
 * Splits a time point into calendar and clock fields; local time is the same split after adding
 * the clock's offset.
 */
#include "platform/engine/LocalTime.h"

namespace engine {

LocalTime ToUtcTime(std::chrono::system_clock::time_point t) {
  using namespace std::chrono;
  // Rounds towards the past, so 1 ms before 1970 gives 23:59:59.999 on 31 December 1969.
  auto days = floor<std::chrono::days>(t);
  year_month_day ymd{days};
  hh_mm_ss hms{floor<milliseconds>(t - days)};
  return {int(ymd.year()), int(unsigned(ymd.month())), int(unsigned(ymd.day())), int(hms.hours().count()),
          int(hms.minutes().count()), int(hms.seconds().count()), int(hms.subseconds().count())};
}

LocalTime ToLocalTime(const Clock& clock) { return ToUtcTime(clock.UtcNow() + clock.LocalOffset()); }

}  // namespace engine
