/*
 * Converts the engine clock's elapsed time to whole nanoseconds: 1.5 seconds reads as 1500000000.
 */
#include "platform/engine/Stopwatch.h"

#include "platform/engine/Engine.h"

namespace engine {

std::int64_t Stopwatch::GetTimestamp() {
  if (!Engine::IsRunning()) return 0;
  return std::chrono::duration_cast<std::chrono::nanoseconds>(Engine::Current().clock().Elapsed()).count();
}

}  // namespace engine
