#pragma once
#include <chrono>
#include <cstdint>

namespace sudoku {

class NakamaExtensions {
 public:
  // 100-nanosecond ticks, the resolution of the dates this layer reads.
  using Ticks = std::chrono::duration<int64_t, std::ratio<1, 10000000>>;
  using DateTime = std::chrono::time_point<std::chrono::system_clock, Ticks>;

  // Whole seconds from 1970-01-01 00:00:00 to dateTime, truncated toward zero.
  static int64_t GetDateTimeAsSeconds(DateTime dateTime);
};

}  // namespace sudoku
