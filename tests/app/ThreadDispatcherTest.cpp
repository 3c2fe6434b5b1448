/*
 * Checks the game's main-thread queue: actions added before a host exists wait for it and then run
 * in order during a frame. The runtime has a dispatcher of its own, and neither may run the
 * other's work.
 */
#include <thread>

#include "Runtime/Utilities/ThreadDispatcher.h"
#include "app/ThreadDispatcher.h"
#include "tests/support/EngineFixture.h"

using namespace std::chrono_literals;
using testing_support::EngineFixture;

namespace {

class GameThreadDispatcherTest : public EngineFixture {
 protected:
};

TEST_F(GameThreadDispatcherTest, ItsLoadHookMakesTheHostAfterTheFirstScene) {
  Engine().scenes().Register("First", 0, [] {});
  sudoku::ThreadDispatcher::RegisterLoadHook();
  std::vector<int> ran;
  std::thread early([&] {
    // The index is captured by value, since the loop is long over when the actions run; ran is
    // captured by reference and outlives them.
    for (int i = 0; i < 3; ++i) sudoku::ThreadDispatcher::AddAction([&ran, i] { ran.push_back(i); });
  });
  // Joining before the start proves that the actions were queued while no host existed.
  early.join();
  Engine().Start("First");
  ASSERT_NE(sudoku::ThreadDispatcher::Live(), nullptr);
  EXPECT_TRUE(sudoku::ThreadDispatcher::Live()->gameObject().IsPersistent());
  Frame();
  EXPECT_EQ(ran, (std::vector<int>{0, 1, 2}));
}

TEST_F(GameThreadDispatcherTest, TheGameAndTheRuntimeKeepSeparateQueuesAndHosts) {
  bool gameRan = false, runtimeRan = false;
  sudoku::ThreadDispatcher::AddAction([&] { gameRan = true; });
  Velmo::Utilities::ThreadDispatcher::AddAction([&] { runtimeRan = true; });

  Velmo::Utilities::ThreadDispatcher::Init();
  Frame();
  EXPECT_TRUE(runtimeRan);
  EXPECT_FALSE(gameRan) << "the runtime's host does not run the game's queue";

  sudoku::ThreadDispatcher::Init();
  // The two hosts are of unrelated types, so both are cast to their common base to be compared.
  EXPECT_NE(static_cast<engine::Behaviour*>(sudoku::ThreadDispatcher::Live()),
            static_cast<engine::Behaviour*>(Velmo::Utilities::ThreadDispatcher::Live()));
  Frame();
  EXPECT_TRUE(gameRan);
}

}  // namespace
