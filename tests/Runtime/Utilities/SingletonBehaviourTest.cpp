/*
 * Checks that a singleton component keeps one instance at a time: a second object removes itself,
 * and the place falls free once the first is destroyed.
 */
#include "Runtime/Utilities/SingletonBehaviour.h"
#include "tests/support/EngineFixture.h"

using namespace std::chrono_literals;
using testing_support::EngineFixture;

namespace {

class Initializer : public Velmo::Utilities::SingletonBehaviour<Initializer> {};

class RuntimeSingletonTest : public EngineFixture {
 protected:
  Initializer& Make() { return engine::GameObject::Create("Initializer")->AddComponent<Initializer>(); }
};

TEST_F(RuntimeSingletonTest, ASecondObjectIsDestroyedWholeAndSilently) {
  Initializer& first = Make();
  Initializer& second = Make();
  EXPECT_EQ(Initializer::instance(), &first);
  EXPECT_TRUE(first.gameObject().IsPersistent());
  EXPECT_FALSE(second.IsAlive());
  // The whole object goes, not just the component. The one still counted after the frame is the
  // first, persistent as it is.
  EXPECT_TRUE(second.gameObject().IsDestroyed());
  Frame();
  EXPECT_EQ(Engine().scenes().ObjectCount(), 1u);
  EXPECT_TRUE(log_.Lines().empty());
}

TEST_F(RuntimeSingletonTest, TheInstanceSurvivesSceneLoadsAndIsReplacedOnlyOnceGone) {
  Engine().scenes().Register("A", 0, [] {});
  Engine().scenes().Register("B", 1, [] {});
  Engine().scenes().LoadSceneNow("A");
  Initializer& first = Make();
  Engine().scenes().LoadSceneNow("B");
  EXPECT_EQ(Initializer::instance(), &first);

  engine::GameObject::Destroy(first.gameObject());
  // The instance reads as null right after the destroy call, before a frame has passed.
  EXPECT_EQ(Initializer::instance(), nullptr);
  Frame();
  Initializer& next = Make();
  EXPECT_EQ(Initializer::instance(), &next);
}

}  // namespace
