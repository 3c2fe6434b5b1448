/*
 * Checks which object a coroutine lives on, using an endless routine that counts its resumes. With
 * a live owner it stops when that owner is destroyed; without one it runs on a shared persistent
 * host found by name.
 */
#include "app/CoroutineManagerExtensions.h"
#include "tests/support/EngineFixture.h"

using namespace std::chrono_literals;
using testing_support::EngineFixture;
using sudoku::CoroutineManagerExtensions;

namespace {

class Owner : public engine::Behaviour {};

// The counter is a reference, so it must outlive the last resume; the routine never ends by
// itself.
engine::Routine Ticking(int& ticks) {
  for (;;) {
    ++ticks;
    co_yield nullptr;
  }
}

class GameRoutineHostTest : public EngineFixture {
 protected:
  void Frames(int n) {
    for (int i = 0; i < n; ++i) {
      Clock().Advance(16ms);
      Loop().RunFrame();
    }
  }
};

TEST_F(GameRoutineHostTest, ARoutineOnALiveOwnerStopsWhenTheOwnerIsDestroyed) {
  auto& owner = engine::GameObject::Create("owner")->AddComponent<Owner>();
  int ticks = 0;
  auto handle = CoroutineManagerExtensions::StartCoroutine(Ticking(ticks), &owner);
  Frames(2);
  engine::GameObject::Destroy(owner.gameObject());
  Frames(2);
  // Starting runs the routine to its first yield, which gives 1, and two frames make it 3. The two
  // frames after the destroy add nothing.
  EXPECT_EQ(ticks, 3);
  EXPECT_FALSE(handle.IsRunning());
  EXPECT_EQ(engine::GameObject::Find("CoroutineManager"), nullptr);
}

TEST_F(GameRoutineHostTest, AMissingOrDestroyedOwnerMeansTheSharedPersistentHost) {
  int withoutOwner = 0, afterOwner = 0;
  auto first = CoroutineManagerExtensions::StartCoroutine(Ticking(withoutOwner));
  auto* host = engine::GameObject::Find("CoroutineManager");
  ASSERT_NE(host, nullptr);
  EXPECT_TRUE(host->IsPersistent());

  // Only a weak pointer is kept, so the owner can be destroyed first and then passed on as an
  // owner that is gone.
  auto owner = engine::GameObject::Create("owner")->AddComponent<Owner>().weak_from_this();
  engine::GameObject::Destroy(owner.lock()->gameObject());
  auto second = CoroutineManagerExtensions::StartCoroutine(Ticking(afterOwner), owner);
  Frames(3);
  EXPECT_TRUE(first.IsRunning());
  EXPECT_TRUE(second.IsRunning());
  EXPECT_EQ(withoutOwner, 4);
  EXPECT_EQ(afterOwner, 4);
  EXPECT_EQ(sudoku::CoroutineManager::Live(), host->GetComponent<sudoku::CoroutineManager>());
}

}  // namespace
