/*
 * Writes the time digits from right to left, then fills the rest from one random generator shared
 * by the whole process.
 */
#include "Runtime/Test/Ulid.h"

#include <cstdint>
#include <mutex>
#include <random>

#include "platform/engine/Engine.h"

namespace Velmo::Test {

namespace {
struct SharedRandom {
  std::mutex mutex;
  std::mt19937 generator{std::random_device{}()};
};
SharedRandom& Random() {
  static SharedRandom random;
  return random;
}
}  // namespace

std::string Ulid::NewId() { return NewId(engine::Engine::UtcNow()); }

std::string Ulid::NewId(std::chrono::system_clock::time_point time) {
  std::int64_t ms = std::chrono::duration_cast<std::chrono::milliseconds>(time.time_since_epoch()).count();
  std::string id(26, '0');
  // Five bits a digit, lowest first: 33 ms puts '1' at index 9, then '1' at index 8.
  for (int i = 9; i >= 0; --i) {
    id[static_cast<std::size_t>(i)] = Alphabet[static_cast<std::size_t>(ms & 31)];
    ms >>= 5;
  }
  SharedRandom& random = Random();
  std::uniform_int_distribution<int> digit(0, 31);
  // Each draw changes the generator's state, so the lock covers the whole loop.
  std::lock_guard lock(random.mutex);
  for (std::size_t i = 10; i < 26; ++i) id[i] = Alphabet[static_cast<std::size_t>(digit(random.generator))];
  return id;
}

}  // namespace Velmo::Test
