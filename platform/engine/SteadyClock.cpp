/*
 * Measures elapsed time from construction on the monotonic clock, which changes to the wall clock
 * do not affect; UtcNow does follow them.
 */
#include "platform/engine/SteadyClock.h"

#include <ctime>

namespace engine {

SteadyClock::SteadyClock() : start_(std::chrono::steady_clock::now()) {}

Duration SteadyClock::Elapsed() const { return std::chrono::steady_clock::now() - start_; }

std::chrono::system_clock::time_point SteadyClock::UtcNow() const { return std::chrono::system_clock::now(); }

std::chrono::seconds SteadyClock::LocalOffset() const {
  // Computed for the present moment, so daylight saving is included; two hours ahead of UTC gives
  // 7200.
  std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  return std::chrono::seconds(local.tm_gmtoff);
}

}  // namespace engine
