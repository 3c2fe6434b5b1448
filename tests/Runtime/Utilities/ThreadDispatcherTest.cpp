/*
 * Exercises the queue that carries actions from any thread to the main thread. Posting only stores
 * an action; a persistent host object, made by Init or by the load hook at a scene start, runs the
 * queue when a frame passes. The tests therefore post first, then turn the loop with Frame or
 * RunUntil, and only then look at the results. They also pin down what happens around a throwing
 * action, a nested post, a second host and a scene change.
 */
#include <thread>

#include "Runtime/Utilities/ThreadDispatcher.h"
#include "tests/support/EngineFixture.h"

using namespace std::chrono_literals;
using testing_support::EngineFixture;
using Velmo::Utilities::ThreadDispatcher;

namespace {

class ThreadDispatcherTest : public EngineFixture {
 protected:
};

TEST_F(ThreadDispatcherTest, WorkFromEightThreadsArrivesOnTheMainThreadInOrderPerThread) {
  ThreadDispatcher::Init();
  constexpr int kThreads = 8, kEach = 10000;
  const auto mainThread = std::this_thread::get_id();
  std::vector<std::vector<int>> seen(kThreads);  // touched on the main thread only
  int offMain = 0;
  std::vector<std::thread> producers;
  for (int t = 0; t < kThreads; ++t) {
    // Announced before the thread exists and withdrawn as the producer's last step, so there is no
    // moment when a producer is running without the loop having been told.
    Loop().BeginExternalWork();
    // t is copied because the loop variable moves on while the thread runs; a reference could send
    // numbers to another producer's slot or past the end of seen.
    producers.emplace_back([&, t] {
      for (int i = 0; i < kEach; ++i)
        ThreadDispatcher::AddAction([&, t, i] {
          if (std::this_thread::get_id() != mainThread) ++offMain;
          seen[t].push_back(i);
        });
      Loop().EndExternalWork();
    });
  }
  size_t total = 0;
  ASSERT_TRUE(Loop().RunUntil([&] {
    total = 0;
    for (auto& s : seen) total += s.size();
    return total == size_t(kThreads) * kEach;
  }));
  for (auto& p : producers) p.join();
  EXPECT_EQ(offMain, 0);
  for (int t = 0; t < kThreads; ++t) {
    ASSERT_EQ(seen[t].size(), size_t(kEach));
    // Threads may interleave freely, so order is checked within one thread's numbers and not
    // across threads.
    for (int i = 0; i < kEach; ++i) ASSERT_EQ(seen[t][i], i) << "thread " << t;
  }
}

TEST_F(ThreadDispatcherTest, WorkPostedBeforeTheFirstSceneRunsInTheFirstFrameAfterTheHostExists) {
  Engine().scenes().Register("First", 0, [] {});
  ThreadDispatcher::RegisterLoadHook();
  std::vector<int> ran;
  std::thread early([&] {
    for (int i = 0; i < 3; ++i) ThreadDispatcher::AddAction([&ran, i] { ran.push_back(i); });
  });
  // Joining first proves the three actions were already queued when the next frame passes without
  // running them.
  early.join();
  Frame();
  EXPECT_TRUE(ran.empty()) << "no host yet";
  Engine().Start("First");
  ASSERT_NE(engine::GameObject::Find("ThreadDispatcher"), nullptr);
  EXPECT_TRUE(engine::GameObject::Find("ThreadDispatcher")->IsPersistent());
  EXPECT_TRUE(ran.empty()) << "the load hook itself runs nothing";
  Frame();
  EXPECT_EQ(ran, (std::vector<int>{0, 1, 2}));
}

TEST_F(ThreadDispatcherTest, AnActionPostedByARunningActionRunsInTheSameFrame) {
  ThreadDispatcher::Init();
  uint64_t outerFrame = 0, innerFrame = 0;
  ThreadDispatcher::AddAction([&] {
    outerFrame = Loop().FrameCount();
    ThreadDispatcher::AddAction([&] { innerFrame = Loop().FrameCount(); });
  });
  Frame();
  // Both counters start at 0, so without this check the equality below would also hold if neither
  // action had run.
  EXPECT_NE(outerFrame, 0u);
  EXPECT_EQ(innerFrame, outerFrame);
}

TEST_F(ThreadDispatcherTest, AThrowingActionIsLoggedAndTheRestRunNextFrameInOrder) {
  ThreadDispatcher::Init();
  std::vector<std::string> ran;
  ThreadDispatcher::AddAction([&] { ran.push_back("a"); });
  ThreadDispatcher::AddAction([] { throw std::runtime_error("action failed"); });
  ThreadDispatcher::AddAction([&] { ran.push_back("b"); });
  ThreadDispatcher::AddAction([&] { ran.push_back("c"); });
  // The throw ends this frame's run: "a" is done, the throwing action is used up, and "b" and "c"
  // stay queued for the next frame.
  Frame();
  EXPECT_EQ(ran, std::vector<std::string>{"a"});
  EXPECT_EQ(log_.Texts(engine::LogType::Exception), std::vector<std::string>{"action failed"});
  Frame();
  EXPECT_EQ(ran, (std::vector<std::string>{"a", "b", "c"}));
}

TEST_F(ThreadDispatcherTest, ASecondHostDestroysItselfAndTheQueueRunsOnce) {
  ThreadDispatcher::Init();
  ThreadDispatcher* first = ThreadDispatcher::Live();
  ThreadDispatcher::Init();
  EXPECT_EQ(ThreadDispatcher::Live(), first);
  int runs = 0;
  ThreadDispatcher::AddAction([&] { ++runs; });
  Frame();
  EXPECT_EQ(runs, 1);
  EXPECT_EQ(Engine().scenes().ObjectCount(), 1u) << "the second object is gone";
}

TEST_F(ThreadDispatcherTest, TheHostSurvivesSceneLoads) {
  Engine().scenes().Register("A", 0, [] {});
  Engine().scenes().Register("B", 1, [] {});
  Engine().scenes().LoadSceneNow("A");
  ThreadDispatcher::Init();
  Engine().scenes().LoadScene("B");
  Frame();
  ASSERT_EQ(Engine().scenes().ActiveSceneName(), "B");
  bool ran = false;
  // Posted after scene A is gone, so it can only run if the host made in A outlived it.
  ThreadDispatcher::AddAction([&] { ran = true; });
  Frame();
  EXPECT_TRUE(ran);
}

}  // namespace
