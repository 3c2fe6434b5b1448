/*
 * Checks how engine::WithTimeout ends a wait: with the work's value, its exception, a time-out or
 * a cancellation, and at which moment of the virtual clock. A test starts the wait, usually
 * through Watch, whose coroutine turns the ending into text and a time in an Ending. It then
 * drives the loop with RunUntil, RunFor or RunUntilIdle and compares both. Coroutines here write
 * to locals of the test through references, so a test drains or restarts the loop before those
 * locals go.
 */
#include "platform/engine/WithTimeout.h"

#include "tests/support/EngineFixture.h"

using namespace std::chrono_literals;
using testing_support::EngineFixture;

namespace {

// Writes to the caller's flag when the delay ends, even if the wait on this work gave up long
// before, so the flag has to live until the work is over.
engine::Task<int> AnswerAfter(engine::Duration after, engine::TimeBase base, bool& ended) {
  co_await engine::DelayAwaiter(after, base);
  ended = true;
  co_return 42;
}

// How a bounded wait ended, and when (virtual seconds).
struct Ending {
  std::string outcome;
  // Stays negative until the wait ends, so an unfinished wait can't pass for one that ended at
  // time 0.
  double at = -1;
};

template <class T>
void Watch(engine::Task<T> task, Ending& ending) {
  // The task and the reference are passed as parameters, which the coroutine keeps in its own
  // frame. Captures would sit in the temporary closure and be gone once this statement ends, while
  // the wait is still running.
  engine::Spawn([](engine::Task<T> t, Ending& out) -> engine::Task<void> {
    try {
      if constexpr (std::is_void_v<T>) {
        co_await std::move(t);
        out.outcome = "done";
      } else {
        out.outcome = "value " + std::to_string(co_await std::move(t));
      }
    } catch (const engine::TimeoutException& e) {
      out.outcome = std::string("timeout: ") + e.what();
    } catch (const engine::OperationCanceledException& e) {
      out.outcome = std::string("canceled: ") + e.what();
    } catch (const std::exception& e) {
      // Handlers are tried in order, so this general one stays last and leaves the specific
      // prefixes to the two above.
      out.outcome = std::string("error: ") + e.what();
    }
    // Sits after the try block, so a value and a caught exception are both stamped with the time.
    out.at = engine::MainLoop::Current().RealtimeSinceStartup();
  }(std::move(task), ending));
}

}  // namespace

class WithTimeoutTest : public EngineFixture {};

TEST_F(WithTimeoutTest, EndsWithTheWorkOrTheTimeOutOnGameAndRealTime) {
  struct Case {
    const char* name;
    engine::TimeBase base;
    engine::Duration work, timeout;
    std::string outcome;
    double at;  // virtual (real) seconds, with the time scale at one half
  };
  const std::vector<Case> cases = {
      {"game, work first", engine::TimeBase::Game, 1s, 2s, "value 42", 2.0},
      {"game, time-out first", engine::TimeBase::Game, 5s, 2s, "timeout: The operation has timed out.", 4.0},
      {"real, work first", engine::TimeBase::Real, 1s, 2s, "value 42", 1.0},
      {"real, time-out first", engine::TimeBase::Real, 5s, 2s, "timeout: The operation has timed out.", 2.0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Restart();
    // At half speed a game second takes two real ones: the 2s time-out ends at 4.0 on game time
    // but at 2.0 on real time.
    Loop().SetTimeScale(0.5f);
    bool workEnded = false;
    Ending ending;
    Watch(engine::WithTimeout(AnswerAfter(c.work, c.base, workEnded), c.timeout, c.base), ending);
    ASSERT_TRUE(Loop().RunUntil([&] { return !ending.outcome.empty(); }));
    EXPECT_EQ(ending.outcome, c.outcome);
    EXPECT_NEAR(ending.at, c.at, 1e-3);
    // Nothing of the wait is left behind; a timed-out work runs on to its own end, unseen.
    ASSERT_TRUE(RunUntilIdle());
    // The 5s work also gets here after its 2s time-out. Draining the loop first matters twice: the
    // late answer gets its chance to overwrite the outcome, and no coroutine outlives this round's
    // locals.
    EXPECT_TRUE(workEnded);
    EXPECT_EQ(ending.outcome, c.outcome);
    EXPECT_FALSE(log_.Contains("Unhandled exception"));
  }
}

TEST_F(WithTimeoutTest, ExceptionsOfTheWorkPassThroughAndLateOnesAreDropped) {
  auto failAfter = [](engine::Duration after) -> engine::Task<void> {
    co_await engine::Delay(after);
    throw std::runtime_error("work broke");
  };
  Ending early, late;
  Watch(engine::WithTimeout(failAfter(1s), 5s), early);
  Watch(engine::WithTimeout(failAfter(5s), 1s), late);
  ASSERT_TRUE(RunUntilIdle());
  EXPECT_EQ(early.outcome, "error: work broke");
  EXPECT_NEAR(early.at, 1.0, 1e-3);
  EXPECT_EQ(late.outcome, "timeout: The operation has timed out.");
  EXPECT_NEAR(late.at, 1.0, 1e-3);
  EXPECT_FALSE(log_.Contains("work broke"));  // the late failure went nowhere
  EXPECT_NEAR(Now(), 5.0, 1e-3);

  // A caller's own error replaces the default one.
  auto ownError = [] { return std::make_exception_ptr(std::runtime_error("step timed out after 1000ms")); };
  // The inner catch checks the text and rethrows, so that EXPECT_THROW can still check the type.
  EXPECT_THROW(
      {
        try {
          engine::RunToCompletion(engine::WithTimeout(failAfter(5s), 1s, {.base = engine::TimeBase::Real, .token = {}, .error = ownError}));
        } catch (const std::runtime_error& e) {
          EXPECT_STREQ(e.what(), "step timed out after 1000ms");
          throw;
        }
      },
      std::runtime_error);
}

TEST_F(WithTimeoutTest, CancellationEndsTheWaitWithTheReasonAndAZeroTimeOutFailsAtOnce) {
  engine::CancellationTokenSource source;
  bool ended = false;
  Ending canceled;
  Watch(engine::WithTimeout(AnswerAfter(10s, engine::TimeBase::Game, ended), 30s, engine::TimeBase::Game, source.Token()),
        canceled);
  RunFor(2s);
  EXPECT_TRUE(canceled.outcome.empty());
  source.Cancel("consent withdrawn");
  RunFor(100ms);
  EXPECT_EQ(canceled.outcome, "canceled: consent withdrawn");
  // The tolerance is smaller than the 100ms run after the cancel, so an ending noticed only at the
  // end of that run, at 2.1, would fail.
  EXPECT_NEAR(canceled.at, 2.0, 0.05);

  Ending zero, ready;
  Watch(engine::WithTimeout(AnswerAfter(1s, engine::TimeBase::Game, ended), 0s), zero);
  Watch(engine::WithTimeout([]() -> engine::Task<int> { co_return 7; }(), 0s), ready);
  // The loop hasn't run since the two Watch calls, so both waits must have ended inside them.
  EXPECT_EQ(zero.outcome, "timeout: The operation has timed out.");
  EXPECT_EQ(ready.outcome, "value 7");  // ended in its first step, before the clock counted
  ASSERT_TRUE(RunUntilIdle());
}

TEST_F(WithTimeoutTest, WorkThatTakesTheTokenStopsWhenTheWaitGivesUp) {
  std::vector<std::string> seen;
  auto work = [&seen](engine::CancellationToken token) -> engine::Task<int> {
    try {
      co_await engine::Delay(1h, token);
    } catch (const engine::OperationCanceledException& e) {
      seen.push_back(std::string("work stopped: ") + e.what());
      throw;
    }
    co_return 1;
  };
  Ending timedOut;
  // Passes the callable rather than a started task, which lets WithTimeout hand the work a token
  // of its own.
  Watch(engine::WithTimeout(work, 3s), timedOut);
  // The hour-long work does not keep the loop busy once the wait has given up.
  ASSERT_TRUE(RunUntilIdle());
  EXPECT_EQ(timedOut.outcome, "timeout: The operation has timed out.");
  // At 3 s and not at 3600: the work's delay was canceled, not merely ignored.
  EXPECT_NEAR(Now(), 3.0, 1e-3);
  EXPECT_EQ(seen, (std::vector<std::string>{"work stopped: The operation has timed out."}));

  // The outer token stops the work too.
  engine::CancellationTokenSource source;
  Ending canceled;
  Watch(engine::WithTimeout(work, 1h, engine::TimeoutOptions{engine::TimeBase::Real, source.Token(), {}}), canceled);
  RunFor(1s);
  source.Cancel("quit");
  ASSERT_TRUE(RunUntilIdle());
  EXPECT_EQ(canceled.outcome, "canceled: quit");
  // The caller gets the reason "quit", while the work sees only the default cancellation text.
  EXPECT_EQ(seen.back(), "work stopped: The operation was canceled.");
}

TEST_F(WithTimeoutTest, AWaitStillRunningAtShutdownIsFreed) {
  // Run under the sanitizers, a leak or a late timer here fails the test.
  bool ended = false;
  Ending ending;
  Watch(engine::WithTimeout(AnswerAfter(1h, engine::TimeBase::Real, ended), 2h, engine::TimeBase::Real), ending);
  RunFor(10ms);
  Restart();
  ASSERT_TRUE(RunUntilIdle());
  // Restarting the loop drops the wait without resuming it: neither a value nor a handler in Watch
  // wrote an outcome.
  EXPECT_TRUE(ending.outcome.empty());
}
