#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <thread>

#include "platform/engine/Engine.h"
#include "platform/http/TimeoutSource.h"

namespace {

using namespace std::chrono_literals;

// Without an engine the watch thread reads the machine's clock. Waits in real time for a
// time-out the test chose, with a limit far above it.
bool FiresWithin(const http::TimeoutSource& timeout, std::chrono::milliseconds limit) {
  const auto until = std::chrono::steady_clock::now() + limit;
  while (!timeout.HasFired()) {
    if (std::chrono::steady_clock::now() > until) return false;
    std::this_thread::sleep_for(2ms);
  }
  return true;
}

TEST(TimeoutSourceTest, AShortTimeOutAfterALongOneFiresOnItsOwnTime) {
  ASSERT_FALSE(engine::Engine::IsRunning());
  // The watch sleeps towards the long deadline; the short one must wake it.
  http::TimeoutSource longer(100s, true);
  // Time for the watch thread to start and go to sleep.
  std::this_thread::sleep_for(20ms);
  ASSERT_FALSE(longer.HasFired());
  const auto start = std::chrono::steady_clock::now();
  http::TimeoutSource shorter(100ms, true);
  bool cancelled = false;
  auto registration = shorter.Token().Register([&] { cancelled = true; });

  ASSERT_TRUE(FiresWithin(shorter, 5s));
  EXPECT_GE(std::chrono::steady_clock::now() - start, 100ms);
  EXPECT_TRUE(cancelled);
  EXPECT_FALSE(longer.HasFired());
}

TEST(TimeoutSourceTest, ManyFinishedTimeOutsLeaveTheNextOneFiringOnTime) {
  // Each ends before its deadline, as a quick exchange does, and must never fire afterwards.
  std::vector<engine::CancellationToken> ended;
  for (int i = 0; i < 1000; ++i) {
    http::TimeoutSource quick(i % 2 == 0 ? 100s : 20ms, true);
    ended.push_back(quick.Token());
  }
  http::TimeoutSource last(50ms, true);
  ASSERT_TRUE(FiresWithin(last, 5s));
  for (const auto& token : ended) EXPECT_FALSE(token.IsCancellationRequested());
}

}  // namespace
