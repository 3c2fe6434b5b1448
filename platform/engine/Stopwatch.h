#pragma once
#include <cstdint>

namespace engine {

// The high-resolution timer, read on the engine's clock (virtual in tests). Any thread.
class Stopwatch {
 public:
  // Ticks per second.
  static constexpr std::int64_t Frequency = 1'000'000'000;
  // Ticks since the engine's clock started; 0 while no engine runs.
  static std::int64_t GetTimestamp();
};

}  // namespace engine
