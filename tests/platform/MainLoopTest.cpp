/*
 * Checks the main loop on virtual time: when delays, timers, posted actions and frame waits run,
 * in what order, and what counts as idle. The tests queue coroutines or callbacks, advance the
 * loop by a frame, a time span or until it is idle, and then compare what the callbacks recorded.
 */
#include <thread>

#include "tests/support/EngineFixture.h"

using namespace std::chrono_literals;
using testing_support::EngineFixture;

class MainLoopTest : public EngineFixture {};

TEST_F(MainLoopTest, DelaysResumeAtExactVirtualTimes) {
  std::vector<double> at;
  // The lambda captures nothing and takes the vector as a parameter: a coroutine keeps its
  // parameters in its own frame, while captures would die with the temporary lambda at the end of
  // this statement.
  engine::Spawn([](std::vector<double>& out) -> engine::Task<void> {
    co_await engine::Delay(100ms);
    out.push_back(engine::MainLoop::Current().RealtimeSinceStartup());
    co_await engine::DelayRealtime(1500ms);
    out.push_back(engine::MainLoop::Current().RealtimeSinceStartup());
    co_await engine::Delay(5000ms);
    out.push_back(engine::MainLoop::Current().RealtimeSinceStartup());
  }(at));
  RunFor(1500ms);
  // At 1.5 s only the 100 ms delay is over. Each delay counts from the end of the one before, so
  // the next ends at 0.1 + 1.5 = 1.6 s and the last at 1.6 + 5 = 6.6 s.
  ASSERT_EQ(at.size(), 1u);
  EXPECT_NEAR(at[0], 0.1, 1e-6);
  ASSERT_TRUE(RunUntilIdle());
  ASSERT_EQ(at.size(), 3u);
  EXPECT_NEAR(at[1], 1.6, 1e-6);
  EXPECT_NEAR(at[2], 6.6, 1e-6);
}

TEST_F(MainLoopTest, GameTimeDelaysFollowTheTimeScaleAndRealTimeDelaysDoNot) {
  Loop().SetTimeScale(0.5f);
  bool game = false, real = false;
  engine::Spawn([](bool& done) -> engine::Task<void> {
    co_await engine::Delay(1s);
    done = true;
  }(game));
  engine::Spawn([](bool& done) -> engine::Task<void> {
    co_await engine::DelayRealtime(1s);
    done = true;
  }(real));
  // At scale 0.5 a second of game time takes two real seconds: after 1.1 s only the real-time
  // delay is done, after 2.1 s both are.
  RunFor(1100ms);
  EXPECT_TRUE(real);
  EXPECT_FALSE(game);
  RunFor(1000ms);
  EXPECT_TRUE(game);
}

TEST_F(MainLoopTest, PostsFromManyThreadsArriveInOrderPerThread) {
  constexpr int kThreads = 8, kEach = 10000;
  std::vector<std::vector<int>> seen(kThreads);
  std::thread::id mainThread = std::this_thread::get_id();
  std::atomic<bool> offMain{false};
  std::vector<std::thread> threads;
  for (int t = 0; t < kThreads; ++t)
    threads.emplace_back([&, t] {
      for (int i = 0; i < kEach; ++i)
        Loop().Post([&, t, i] {
          if (std::this_thread::get_id() != mainThread) offMain = true;
          seen[t].push_back(i);
        });
    });
  // Joining first puts all 80000 posts in the queue before the frame starts, so a single RunFrame
  // must run them all. Order is checked per thread only, since posts of different threads may
  // interleave.
  for (auto& th : threads) th.join();
  Loop().RunFrame();
  EXPECT_FALSE(offMain);
  for (int t = 0; t < kThreads; ++t) {
    ASSERT_EQ(seen[t].size(), size_t(kEach));
    for (int i = 0; i < kEach; ++i) ASSERT_EQ(seen[t][i], i);
  }
}

TEST_F(MainLoopTest, ATimerCancelledByAnotherDueInTheSameFrameDoesNotFire) {
  std::vector<std::string> fired;
  uint64_t second = 0;
  // The callback reads second by reference, because that id is known only after the next AddTimer.
  // All three timers have the same delay, so the cancellation must still hold for one that is
  // already due in the running frame.
  Loop().AddTimer(100ms, engine::TimeBase::Game, [&] {
    fired.push_back("first");
    Loop().CancelTimer(second);
  });
  second = Loop().AddTimer(100ms, engine::TimeBase::Game, [&] { fired.push_back("second"); });
  Loop().AddTimer(100ms, engine::TimeBase::Real, [&] { fired.push_back("third"); });
  ASSERT_TRUE(RunUntilIdle());
  EXPECT_EQ(fired, (std::vector<std::string>{"first", "third"}));
}

TEST_F(MainLoopTest, AThrowingPostedActionIsLoggedAndTheRestStillRun) {
  int ran = 0;
  Loop().Post([] { throw std::runtime_error("boom"); });
  Loop().Post([&] { ++ran; });
  Loop().RunFrame();
  EXPECT_EQ(ran, 1);
  EXPECT_TRUE(log_.Contains("boom"));
}

TEST_F(MainLoopTest, AnythingThrownByLoopCallbacksIsLoggedAndTheFrameGoesOn) {
  struct NotAStdException {};
  int after = 0;
  Loop().Post([] { throw NotAStdException{}; });
  Loop().Post([&] { ++after; });
  // A zero delay makes the timers due in the frame run below. Posts, timers, next-frame and
  // end-of-frame callbacks each get one that throws ahead of one that counts, hence 4 logged
  // failures and after == 4.
  Loop().AddTimer(0ms, engine::TimeBase::Game, [] { throw 7; });
  Loop().AddTimer(0ms, engine::TimeBase::Game, [&] { ++after; });
  Loop().OnNextFrame([] { throw NotAStdException{}; });
  Loop().OnNextFrame([&] { ++after; });
  Loop().OnEndOfFrame([] { throw 7; });
  Loop().OnEndOfFrame([&] { ++after; });
  Loop().RunFrame();
  EXPECT_EQ(after, 4);
  EXPECT_EQ(log_.Count("unknown exception"), 4u);
}

TEST_F(MainLoopTest, FrameWaitsResumeInTheirPhases) {
  std::vector<std::string> order;
  engine::Spawn([](std::vector<std::string>& out) -> engine::Task<void> {
    // The frame number is taken before the first wait, so "next+1" says that the coroutine resumed
    // exactly one frame later.
    uint64_t start = engine::MainLoop::Current().FrameCount();
    co_await engine::NextFrame();
    out.push_back("next+" + std::to_string(engine::MainLoop::Current().FrameCount() - start));
    co_await engine::EndOfFrame();
    out.push_back("end");
    co_await engine::NextFixedStep();
    out.push_back(engine::MainLoop::Current().InFixedStep() ? "fixed" : "not fixed");
  }(order));
  RunFor(100ms);
  EXPECT_EQ(order, (std::vector<std::string>{"next+1", "end", "fixed"}));
}

TEST_F(MainLoopTest, PeriodicAndBackgroundWorkDoesNotKeepTheLoopFromIdling) {
  std::vector<double> beats, keeper, retries;
  double work = -1;
  auto heartbeat = Loop().AddPeriodicTimer(30s, engine::TimeBase::Real, [&] { beats.push_back(Now()); });
  Loop().AddTimer(10s, engine::TimeBase::Game, [&] { retries.push_back(Now()); }, engine::Activity::Background);
  // A keeper routine that steps every frame and every second, for ever.
  Engine().routines().Start(
      [](std::vector<double>& out) -> engine::Routine {
        for (;;) {
          out.push_back(engine::MainLoop::Current().RealtimeSinceStartup());
          co_yield engine::WaitForSecondsRealtime{1.0f};
          co_yield nullptr;
        }
      }(keeper),
      nullptr, engine::Activity::Background);
  engine::Spawn([](double& out) -> engine::Task<void> {
    for (;;) co_await engine::BackgroundDelay(5s);
    out = 0;
  }(work));

  // Idle at once: only background work is left.
  ASSERT_TRUE(RunUntilIdle());
  EXPECT_EQ(Now(), 0.0);

  // Foreground work is waited for; background timers due on the way fire at their own times.
  Loop().AddTimer(65s, engine::TimeBase::Real, [&] { work = Now(); });
  ASSERT_TRUE(RunUntilIdle());
  EXPECT_NEAR(work, 65.0, 1e-6);
  // The loop stops at 65 s with the foreground timer, so the 30 s heartbeat has fired at 30 and 60
  // and its beat at 90 is still to come.
  ASSERT_EQ(beats.size(), 2u);
  EXPECT_NEAR(beats[0], 30.0, 1e-6);
  EXPECT_NEAR(beats[1], 60.0, 1e-6);
  ASSERT_EQ(retries.size(), 1u);
  EXPECT_NEAR(retries[0], 10.0, 1e-6);
  EXPECT_FALSE(keeper.empty());

  // Time passing runs background work as usual, and a predicate may wait for it.
  ASSERT_TRUE(Loop().RunUntil([&] { return beats.size() == 4; }));
  // Two beats are already recorded; the third and fourth come at 90 and 120 s.
  EXPECT_NEAR(Now(), 120.0, 1e-6);
  size_t keeperSteps = keeper.size();
  RunFor(3s);
  EXPECT_GT(keeper.size(), keeperSteps);

  // A periodic timer ends when cancelled, from its own callback too.
  Loop().CancelTimer(heartbeat);
  int own = 0;
  uint64_t self = 0;
  self = Loop().AddPeriodicTimer(1s, engine::TimeBase::Game, [&] {
    // The id is captured by reference so that the callback can cancel its own timer. The third
    // call does so, and the rest of the 10 s must bring no fourth.
    if (++own == 3) Loop().CancelTimer(self);
  });
  RunFor(10s);
  EXPECT_EQ(own, 3);
  EXPECT_EQ(beats.size(), 4u);
  EXPECT_THROW(Loop().AddPeriodicTimer(0s, engine::TimeBase::Game, [] {}), std::invalid_argument);
}

TEST_F(MainLoopTest, RunUntilIdleReportsWorkThatNeverSettles) {
  // A foreground routine stepping every frame for ever keeps the loop busy to the limit.
  Engine().routines().Start(
      []() -> engine::Routine {
        for (;;) co_yield nullptr;
      }(),
      nullptr);
  EXPECT_FALSE(Loop().RunUntilIdle(2s));
}
