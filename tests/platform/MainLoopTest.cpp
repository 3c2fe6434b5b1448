#include "tests/support/EngineFixture.h"

using namespace std::chrono_literals;
using testing_support::EngineFixture;

class MainLoopTest : public EngineFixture {};

TEST_F(MainLoopTest, DelayResumesAtTheVirtualTime) {
  double resumedAt = -1;
  engine::Spawn([](double& at) -> engine::Task<void> {
    co_await engine::Delay(1500ms);
    at = engine::Loop().RealtimeSinceStartup();
  }(resumedAt));
  RunFor(1400ms);
  EXPECT_LT(resumedAt, 0);
  RunFor(200ms);
  EXPECT_NEAR(resumedAt, 1.5, 1e-6);
}
