/*
 * Checks how the scheduler steps routines: nested starts, waits under a time scale, a step that
 * throws and a stop from within. The tests start a routine, let virtual time run, then look at its
 * effects and its handle.
 */
#include "tests/support/EngineFixture.h"

using namespace std::chrono_literals;
using testing_support::EngineFixture;

class RoutineTest : public EngineFixture {
 protected:
  engine::RoutineScheduler& Routines() { return Engine().routines(); }
};

TEST_F(RoutineTest, NestedRoutinesStartAtOnceAndResumeTheirParent) {
  std::vector<std::string> steps;
  auto inner = [](std::vector<std::string>& out) -> engine::Routine {
    out.push_back("inner start");
    co_yield engine::WaitForSeconds{1.0f};
    out.push_back("inner end");
  };
  auto outer = [&](std::vector<std::string>& out) -> engine::Routine {
    out.push_back("outer start");
    co_yield inner(out);
    out.push_back("outer end");
  };
  auto handle = Routines().Start(outer(steps), nullptr);
  // No frame has run yet: Start itself takes the outer routine to its first yield, and the yielded
  // inner routine starts within the same call.
  EXPECT_EQ(steps, (std::vector<std::string>{"outer start", "inner start"}));
  EXPECT_TRUE(handle.IsRunning());
  RunFor(1100ms);
  EXPECT_EQ(steps.back(), "outer end");
  EXPECT_FALSE(handle.IsRunning());
}

TEST_F(RoutineTest, RealtimeWaitsIgnoreTheTimeScale) {
  // Scale 0 freezes game time, so the scaled wait cannot end however long the loop runs.
  Loop().SetTimeScale(0.0f);
  bool scaled = false, real = false;
  Routines().Start([](bool& done) -> engine::Routine {
    co_yield engine::WaitForSeconds{0.1f};
    done = true;
  }(scaled), nullptr);
  Routines().Start([](bool& done) -> engine::Routine {
    co_yield engine::WaitForSecondsRealtime{0.1f};
    done = true;
  }(real), nullptr);
  RunFor(500ms);
  EXPECT_TRUE(real);
  EXPECT_FALSE(scaled);
}

TEST_F(RoutineTest, AThrowingStepEndsTheRoutineAndIsLogged) {
  int steps = 0;
  auto handle = Routines().Start([](int& n) -> engine::Routine {
    ++n;
    co_yield nullptr;
    throw std::runtime_error("step failed");
  }(steps), nullptr);
  RunFor(100ms);
  EXPECT_EQ(steps, 1);
  EXPECT_FALSE(handle.IsRunning());
  EXPECT_TRUE(log_.Contains("step failed"));
}

TEST_F(RoutineTest, StoppingFromInsideItsOwnStepIsSafe) {
  engine::RoutineHandle self;
  int steps = 0;
  self = Routines().Start([](engine::RoutineHandle& me, int& n) -> engine::Routine {
    // The handle reaches self only when Start returns, so this yield moves the Stop call to a
    // later step, when me is set.
    co_yield nullptr;
    ++n;
    engine::RoutineScheduler::Current().Stop(me);
    co_yield nullptr;
    ++n;
  }(self, steps), nullptr);
  RunFor(100ms);
  // The second increment must not happen: once stopped, the routine is not resumed from its next
  // yield.
  EXPECT_EQ(steps, 1);
  EXPECT_FALSE(self.IsRunning());
}
