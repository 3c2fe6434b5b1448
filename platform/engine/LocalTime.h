#pragma once
#include <chrono>

#include "platform/engine/Clock.h"

namespace engine {

// Broken-down local time, what a log line or a calendar shows.
struct LocalTime {
  int year, month, day, hour, minute, second, millisecond;
};
LocalTime ToLocalTime(const Clock& clock);
LocalTime ToUtcTime(std::chrono::system_clock::time_point t);

}  // namespace engine
