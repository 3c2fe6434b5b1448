/*
 * Steps a virtual clock frame by frame and compares what a routine did, when, and how it ended. A
 * test starts a routine, which runs up to its first wait inside the start call, then advances
 * frames and reads flags, counters or times that the lambdas captured by reference. Those locals
 * must outlive the frames run in the test. Later tests turn to where a routine lives: on an owner
 * it stops with, or on a shared host that outlasts scene loads and is not made again once the
 * application quits.
 */
#include <tuple>

#include "Runtime/Utilities/CoroutineManager.h"
#include "Runtime/Utilities/CoroutineManagerExtensions.h"
#include "Runtime/Utilities/TimeHelper.h"
#include "Runtime/Utilities/WaitAndDoUtil.h"
#include "tests/support/EngineFixture.h"

using namespace std::chrono_literals;
using testing_support::EngineFixture;
using Velmo::Utilities::CoroutineManager;
using Velmo::Utilities::CoroutineManagerExtensions;
using Velmo::Utilities::TimeHelper;
using Velmo::Utilities::WaitAndDoUtil;

namespace {

class Owner : public engine::Behaviour {};

// Frames of exactly 1/8 s, so that sums of frame times are exact.
class CoroutineManagerTest : public EngineFixture {
 protected:
  CoroutineManagerTest() {
    Loop().SetFrameInterval(125ms);
    Frame();  // the frame time is 0.125 s from here on
  }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) Frame();
  }
  static engine::RoutineHandle Start(engine::Routine routine) {
    return CoroutineManagerExtensions::StartCoroutine(std::move(routine));
  }
  // Runs frames until the flag is set; gives the virtual seconds that took.
  double SecondsUntil(const bool& flag, int maxFrames = 100) {
    // The flag is a reference, so the loop sees the routine set it; one already set gives 0. The
    // 100 frames are 12.5 s of virtual time, and a miss fails the test without stopping it.
    double start = Now();
    for (int i = 0; i < maxFrames && !flag; ++i) Frame();
    EXPECT_TRUE(flag);
    return Now() - start;
  }
  Owner& MakeOwner() { return engine::GameObject::Create("owner")->AddComponent<Owner>(); }
};

TEST_F(CoroutineManagerTest, DelaysEndAfterTheirTimeOnTheChosenClock) {
  // At half speed a frame adds 0.125 * 0.5 = 0.0625 s, so 0.5 s takes 8 frames, or 1.0 s by Now(),
  // which ignores the scale. The unscaled source gets there in 4 frames.
  const std::vector<std::tuple<float, Velmo::Utilities::TimeSource, double>> cases = {
      {1.0f, {}, 0.5},                                    // scaled frame time by default
      {0.5f, {}, 1.0},                                    // half speed: twice as long
      {0.5f, TimeHelper::UnscaledDeltaTimeFunc(), 0.5},  // real time ignores the scale
  };
  for (auto& [scale, source, seconds] : cases) {
    Loop().SetTimeScale(scale);
    Frame();
    bool done = false;
    Start(CoroutineManager::RunDelayedCoroutine(0.5f, [&] { done = true; }, {}, source));
    EXPECT_DOUBLE_EQ(SecondsUntil(done), seconds) << "scale " << scale;
  }
}

TEST_F(CoroutineManagerTest, TheTimeSourcesAreMadeOnceAndReadTheirOwnClock) {
  Loop().SetTimeScale(0.5f);
  Loop().SetFixedDeltaTime(0.02f);
  Frame();
  const std::vector<std::tuple<const Velmo::Utilities::TimeSource& (*)(), float>> cases = {
      {&TimeHelper::DeltaTimeFunc, 0.0625f},
      {&TimeHelper::UnscaledDeltaTimeFunc, 0.125f},
      {&TimeHelper::FixedDeltaTimeFunc, 0.02f},
  };
  for (auto& [get, seconds] : cases) {
    EXPECT_EQ(&get(), &get()) << "handed out again, not made anew";
    EXPECT_FLOAT_EQ(get()(), seconds);
  }
}

TEST_F(CoroutineManagerTest, AZeroWaitLastsOneFrameAndAnInterruptedOneEndsAtOnce) {
  auto zero = Start(CoroutineManager::WaitForSecondsCoroutine(0));
  EXPECT_TRUE(zero.IsRunning());
  Frame();
  EXPECT_FALSE(zero.IsRunning());

  // The interrupt is asked before the first yield, so the routine is over by the time the start
  // call returns.
  auto interrupted = Start(CoroutineManager::WaitForSecondsCoroutine(5, {}, [] { return true; }));
  EXPECT_FALSE(interrupted.IsRunning());
}

TEST_F(CoroutineManagerTest, AnInterruptShortensTheDelayButStillRunsTheAction) {
  bool stop = false, done = false;
  // Ten seconds would take 80 frames; the interrupt ends the wait in the fourth, and the action
  // runs in that same frame.
  Start(CoroutineManager::RunDelayedCoroutine(10, [&] { done = true; }, [&] { return stop; }));
  Frames(3);
  EXPECT_FALSE(done);
  stop = true;
  Frame();
  EXPECT_TRUE(done);
}

TEST_F(CoroutineManagerTest, FrameDelaysCountFrames) {
  int ran = 0;
  Start(CoroutineManager::RunDelayedInFramesCoroutine([&] { ++ran; }, 0));
  EXPECT_EQ(ran, 1) << "no delay: at once";
  Start(CoroutineManager::RunDelayedInFramesCoroutine([&] { ++ran; }, 3));
  Frames(2);
  EXPECT_EQ(ran, 1);
  Frame();
  EXPECT_EQ(ran, 2);
}

TEST_F(CoroutineManagerTest, LerpGoesFromZeroToExactlyOne) {
  struct Case {
    float duration;
    bool fixed;
    std::vector<float> expected;
  };
  // Both timed cases make four steps: 0.5 s by frame times of 0.125 s, and 1 s by fixed steps of
  // 0.25 s. These fractions are exact in binary, so plain equality works on the floats. A zero
  // duration goes straight to the final 1.
  Loop().SetFixedDeltaTime(0.25f);
  for (auto& [duration, fixed, expected] : {Case{0.5f, false, {0, 0.25f, 0.5f, 0.75f, 1}},
                                            Case{1.0f, true, {0, 0.25f, 0.5f, 0.75f, 1}},
                                            Case{0.0f, false, {1}}}) {
    std::vector<float> progress;
    bool completed = false;
    Start(CoroutineManager::LerpCoroutine([&](float p) { progress.push_back(p); }, [&] { completed = true; }, {}, {},
                                          duration, fixed));
    Frames(10);
    EXPECT_EQ(progress, expected) << duration << fixed;
    EXPECT_TRUE(completed);
  }
}

TEST_F(CoroutineManagerTest, AnInterruptedLerpCompletesWithoutTheFinalOne) {
  std::vector<float> progress;
  bool stop = false, completed = false;
  Start(CoroutineManager::LerpCoroutine([&](float p) { progress.push_back(p); }, [&] { completed = true; },
                                        [&] { return stop; }));
  Frame();
  stop = true;
  Frame();
  // The default duration is 1 s, as one frame of 0.125 s gives 0.125. The interrupted frame adds
  // no entry, neither 0.25 nor the closing 1.
  EXPECT_EQ(progress, (std::vector<float>{0, 0.125f}));
  EXPECT_TRUE(completed);
}

TEST_F(CoroutineManagerTest, ALerpWithoutActionLogsAndEnds) {
  bool completed = false;
  auto handle = Start(CoroutineManager::LerpCoroutine(nullptr, [&] { completed = true; }));
  EXPECT_FALSE(handle.IsRunning());
  EXPECT_FALSE(completed);
  EXPECT_EQ(log_.Texts(engine::LogType::Error), std::vector<std::string>{"LerpCoroutine --> lerpAction cannot be null!"});
}

TEST_F(CoroutineManagerTest, RepeatingRoutinesCompleteOnlyWhenTheyRunOut) {
  int repeats = 0;
  bool completed = false;
  // The action runs at 0, 0.125, 0.25 and 0.375 s; the frame at 0.5 s completes instead of
  // repeating. The fifth frame shows that nothing more runs.
  Start(CoroutineManager::RunInEveryUpdateForAWhileCoroutine(0.5f, [&] { ++repeats; }, [&] { completed = true; }));
  Frames(5);
  EXPECT_EQ(repeats, 4) << "the first frame counts too";
  EXPECT_TRUE(completed);

  bool stop = false;
  completed = false;
  auto whileRoutine = Start(CoroutineManager::RunInEveryUpdateForAWhileCoroutine(
      10, [] {}, [&] { completed = true; }, [&] { return stop; }));
  stop = true;
  Frame();
  EXPECT_FALSE(whileRoutine.IsRunning());
  EXPECT_FALSE(completed) << "interrupted: no completion";

  // The endless one has no other way to end, so its interrupt does complete it.
  stop = false;
  repeats = 0;
  auto forever = Start(CoroutineManager::RunForeverInEveryUpdateCoroutine([&] { ++repeats; }, [&] { completed = true; },
                                                                          [&] { return stop; }));
  Frames(20);
  EXPECT_EQ(repeats, 21);
  stop = true;
  Frame();
  EXPECT_FALSE(forever.IsRunning());
  EXPECT_TRUE(completed);
}

TEST_F(CoroutineManagerTest, PeriodicActionsRunEveryPeriodUntilTheDuration) {
  std::vector<double> at;
  bool completed = false;
  double start = Now();
  // A period of 0.25 s spans two frames. At 1.0 s the routine completes without running the action
  // again.
  Start(CoroutineManager::RunPeriodicallyForAWhileCoroutine(1.0f, 0.25f, [&] { at.push_back(Now() - start); }, 0,
                                                            [&] { completed = true; }));
  double took = SecondsUntil(completed);
  EXPECT_EQ(at, (std::vector<double>{0, 0.25, 0.5, 0.75}));
  EXPECT_DOUBLE_EQ(took, 1.0);
}

TEST_F(CoroutineManagerTest, APeriodicRoutineWaitsItsFirstDelay) {
  std::vector<double> at;
  double start = Now();
  // The duration counts from the end of the first delay, so there are runs at 0.5 and 0.75 s and
  // none at 1.0 s. Twelve frames reach 1.5 s, well past that end.
  Start(CoroutineManager::RunPeriodicallyForAWhileCoroutine(0.5f, 0.25f, [&] { at.push_back(Now() - start); }, 0.5f));
  Frames(12);
  EXPECT_EQ(at, (std::vector<double>{0.5, 0.75}));
}

TEST_F(CoroutineManagerTest, InterruptingAPeriodCutsItShortRunsTheActionOnceMoreAndEnds) {
  int repeats = 0;
  bool stop = false, completed = false;
  auto handle = Start(CoroutineManager::RunPeriodicallyForAWhileCoroutine(
      10, 1, [&] { ++repeats; }, 0, [&] { completed = true; }, [&] { return stop; }));
  // Two frames are 0.25 s of a 1 s period, so the single run so far is the one made at the start.
  // The interrupt ends the wait first and the routine after it, which is why the action runs once
  // more.
  Frames(2);
  EXPECT_EQ(repeats, 1);
  stop = true;
  Frame();
  EXPECT_EQ(repeats, 2);
  EXPECT_FALSE(handle.IsRunning());
  EXPECT_FALSE(completed);
}

TEST_F(CoroutineManagerTest, AThrowingActionEndsItsRoutineLoggedWithoutCompletion) {
  bool completed = false;
  // The action first runs inside the start call, so an exception that got out of the routine would
  // fail the test before the checks below.
  auto handle = Start(CoroutineManager::RunInEveryUpdateForAWhileCoroutine(
      1, [] { throw std::runtime_error("repeat failed"); }, [&] { completed = true; }));
  Frames(10);
  EXPECT_FALSE(handle.IsRunning());
  EXPECT_FALSE(completed);
  EXPECT_TRUE(log_.Contains("repeat failed"));
}

TEST_F(CoroutineManagerTest, RoutinesOnAnOwnerStopWithIt) {
  int destroyedTicks = 0, inactiveTicks = 0;
  Owner& doomed = MakeOwner();
  auto onDoomed = CoroutineManagerExtensions::StartCoroutine(
      CoroutineManager::RunForeverInEveryUpdateCoroutine([&] { ++destroyedTicks; }), &doomed);
  Owner& hidden = MakeOwner();
  auto onHidden = CoroutineManagerExtensions::StartCoroutine(
      CoroutineManager::RunForeverInEveryUpdateCoroutine([&] { ++inactiveTicks; }), &hidden);
  Frame();
  engine::GameObject::Destroy(doomed.gameObject());
  hidden.gameObject().SetActive(false);
  Frames(3);
  // One run at the start and one in the single frame before the owner was destroyed or hidden; the
  // three frames after that add none.
  EXPECT_EQ(destroyedTicks, 2);
  EXPECT_EQ(inactiveTicks, 2);
  EXPECT_FALSE(onDoomed.IsRunning());
  EXPECT_FALSE(onHidden.IsRunning());
  EXPECT_EQ(engine::GameObject::Find("CoroutineManager"), nullptr) << "no shared host was needed";
}

TEST_F(CoroutineManagerTest, WithoutALiveOwnerRoutinesRunOnTheSharedHostAcrossSceneLoads) {
  Engine().scenes().Register("A", 0, [] {});
  Engine().scenes().Register("B", 1, [] {});
  Engine().scenes().LoadSceneNow("A");
  auto owner = engine::GameObject::Create("owner")->AddComponent<Owner>().weak_from_this();
  engine::GameObject::Destroy(owner.lock()->gameObject());
  // Destroying alone need not free the component. The weak pointer must have expired by now, or
  // the test would not cover a lost owner.
  Frame();
  ASSERT_TRUE(owner.expired());

  int ticks = 0;
  auto handle = CoroutineManagerExtensions::StartCoroutine(
      CoroutineManager::RunForeverInEveryUpdateCoroutine([&] { ++ticks; }), owner);
  auto* host = engine::GameObject::Find("CoroutineManager");
  ASSERT_NE(host, nullptr);
  EXPECT_TRUE(host->IsPersistent());
  EXPECT_EQ(CoroutineManager::Instance(), CoroutineManager::Live());
  Engine().scenes().LoadScene("B");
  Frames(3);
  // One run at the start plus three frames, so the scene load neither ended the routine nor cost
  // it a frame.
  EXPECT_EQ(ticks, 4);
  CoroutineManagerExtensions::StopCoroutine(handle);
  EXPECT_FALSE(handle.IsRunning());
}

TEST_F(CoroutineManagerTest, ASecondHostDestroysItself) {
  auto* first = CoroutineManager::Instance();
  auto& second = engine::GameObject::Create("CoroutineManager")->AddComponent<CoroutineManager>();
  // Read before any frame passes, since a frame may free a destroyed component and leave this
  // reference dangling.
  EXPECT_FALSE(second.IsAlive());
  EXPECT_EQ(CoroutineManager::Instance(), first);
}

TEST_F(CoroutineManagerTest, OnceQuittingNoNewHostIsMade) {
  // Makes the host, so that there is one to lose; with it destroyed and a frame passed, a start
  // would need a new one.
  CoroutineManager::Instance();
  engine::Application::Quit();
  EXPECT_TRUE(CoroutineManager::IsQuitting());
  engine::GameObject::Destroy(CoroutineManager::Live()->gameObject());
  Frame();
  bool ran = false;
  auto handle = CoroutineManagerExtensions::StartCoroutine(CoroutineManager::RunDelayedInFramesCoroutine([&] { ran = true; }));
  EXPECT_FALSE(handle);
  // Stopping with an empty handle is allowed, so callers need not check whether a start was
  // refused.
  CoroutineManagerExtensions::StopCoroutine(handle);
  Frames(3);
  EXPECT_FALSE(ran);
  EXPECT_EQ(engine::GameObject::Find("CoroutineManager"), nullptr);
}

TEST_F(CoroutineManagerTest, WaitAndDoWaitsInGameOrRealTime) {
  Loop().SetTimeScale(0.5f);
  Owner& owner = MakeOwner();
  // The times start at 0, so a callback that never ran fails the checks below. At half speed one
  // game second lasts 2 s by Now() and the real-time wait 1 s; the 3 s run covers both.
  double start = Now(), gameAt = 0, realAt = 0;
  WaitAndDoUtil::WaitAndDo(&owner, 1.0f, [&] { gameAt = Now() - start; });
  WaitAndDoUtil::WaitAndDoRealtime(&owner, 1.0f, [&] { realAt = Now() - start; });
  RunFor(3s);
  EXPECT_NEAR(gameAt, 2.0, 1e-6);
  EXPECT_NEAR(realAt, 1.0, 1e-6);
  EXPECT_THROW(WaitAndDoUtil::WaitAndDo(&owner, 1.0f, nullptr), std::invalid_argument);
}

}  // namespace
