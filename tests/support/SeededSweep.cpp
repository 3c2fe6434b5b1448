/*
 * Runs a scenario over its shard's seeds and reports faults as test failures that carry the replay
 * setting. The current sweep and seed are kept in globals because the terminate handler takes no
 * arguments. Each must be set before the scenario starts.
 */
#include "tests/support/SeededSweep.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <exception>
#include <iostream>

namespace testing_support {

namespace {
// The run in progress, named if the process dies in it.
const SeededSweep* g_current = nullptr;
uint32_t g_currentSeed = 0;

void NameTheSeedIfTheProcessDies() {
  // A static initializer runs once per process, so repeated shards don't install the handler again
  // and make it call itself.
  static const std::terminate_handler previous = std::set_terminate([] {
    if (g_current)
      std::cerr << "\n" << g_current->name << ": the process ended in seed " << g_currentSeed << " (replay with "
                << g_current->seedVariable << "=" << g_currentSeed << ")\n";
    previous();
  });
}
}  // namespace

engine::Duration SweepScript::Delay(engine::Duration longest, const char* name) {
  auto ms = std::uniform_int_distribution<int64_t>(
      0, std::chrono::duration_cast<std::chrono::milliseconds>(longest).count())(random_);
  notes_ << name << '=' << ms << "ms ";
  return std::chrono::milliseconds(ms);
}

bool SeededSweep::Replaying() const { return std::getenv(seedVariable) != nullptr; }

void SeededSweep::RunShard(uint32_t shard, const Run& run, const std::function<std::string()>& more) const {
  NameTheSeedIfTheProcessDies();
  g_current = this;
  uint32_t total = runs;
  if (const char* seed = std::getenv(seedVariable)) {
    // Without this skip, every shard would repeat the same seed.
    if (shard != 0) GTEST_SKIP() << "the replayed seed runs in the first shard";
    std::string notes;
    g_currentSeed = static_cast<uint32_t>(std::strtoul(seed, nullptr, 10));
    const std::string fault = run(g_currentSeed, notes);
    EXPECT_TRUE(fault.empty()) << "seed " << g_currentSeed << ": " << fault << "\n  script: " << notes
                               << (more ? "\n  " + more() : std::string());
    return;
  }
  // Text that isn't a number parses as 0, and then no seed runs.
  if (const char* count = std::getenv(runsVariable)) total = static_cast<uint32_t>(std::strtoul(count, nullptr, 10));
  size_t failures = 0;
  // With 4 shards and 10 runs, shard 1 takes seeds 2, 6 and 10, so shards never overlap.
  for (uint32_t seed = 1 + shard; seed <= total && failures < 5; seed += shards) {
    std::string notes;
    g_currentSeed = seed;
    const std::string fault = run(seed, notes);
    if (fault.empty()) continue;
    ++failures;
    ADD_FAILURE() << "seed " << seed << " (replay with " << seedVariable << "=" << seed << "): " << fault
                  << "\n  script: " << notes << (more ? "\n  " + more() : std::string());
  }
}

}  // namespace testing_support
