#pragma once
#include <cstdint>
#include <functional>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "platform/engine/Clock.h"
#include "platform/scripted/CallbackDelivery.h"

namespace testing_support {

// What one seeded run scripted, written down as it is drawn so that a failure shows it.
class SweepScript {
 public:
  explicit SweepScript(uint32_t seed) : random_(seed) {}

  bool Chance(double p, const char* name) {
    bool yes = std::bernoulli_distribution(p)(random_);
    if (yes) notes_ << name << ' ';
    return yes;
  }
  template <class T>
  const T& Pick(const std::vector<T>& options, const char* name) {
    size_t index = std::uniform_int_distribution<size_t>(0, options.size() - 1)(random_);
    notes_ << name << '=' << index << ' ';
    return options[index];
  }
  engine::Duration Delay(engine::Duration longest, const char* name);
  scripted::CallbackThread Thread(const char* name) {
    return Pick(std::vector<scripted::CallbackThread>{scripted::CallbackThread::MainLoop, scripted::CallbackThread::SdkThread},
                name);
  }
  // A note of the test's own, as the script goes on.
  void Note(const std::string& text) { notes_ << text << ' '; }
  std::string Notes() const { return notes_.str(); }

 private:
  std::mt19937 random_;
  std::ostringstream notes_;
};

// Many seeded runs of one scenario, split in shards of their own test processes. Seeds
// 1..runs, every shards-th one in a shard, stopping after five failures; `seedVariable`=n
// replays that seed alone (in shard 0), `runsVariable`=n changes how many run. A failure names
// its seed, its script and whatever `more` adds; a process that dies names the seed it died in.
struct SeededSweep {
  const char* name;          // "start-up sweep"
  const char* seedVariable;  // "STARTUP_SWEEP_SEED"
  const char* runsVariable;  // "STARTUP_SWEEP_RUNS"
  uint32_t runs;
  uint32_t shards;

  // One run: empty when it kept every promise, else what went wrong; notes gets its script.
  using Run = std::function<std::string(uint32_t seed, std::string& notes)>;

  // Whether one seed is being replayed (runs may then print more).
  bool Replaying() const;
  // The shard's runs, each failure added to the current test.
  void RunShard(uint32_t shard, const Run& run, const std::function<std::string()>& more = {}) const;
};

}  // namespace testing_support
