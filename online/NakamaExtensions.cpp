/*
 * Reduces 100-nanosecond ticks to seconds: 25000000 ticks give 2.
 */
#include "online/NakamaExtensions.h"

namespace sudoku {

int64_t NakamaExtensions::GetDateTimeAsSeconds(DateTime dateTime) {
  return dateTime.time_since_epoch().count() / 10000000;
}

}  // namespace sudoku
