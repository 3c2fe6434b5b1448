/*
 * Checks that the first component to wake becomes the instance, that a later one is removed with a
 * warning while its object stays, and that the place is free again once the instance is destroyed.
 */
#include "app/SingletonBehaviour.h"
#include "tests/support/EngineFixture.h"

using namespace std::chrono_literals;
using testing_support::EngineFixture;

namespace {

// A manager whose own creation step runs after the singleton's, as the game's managers do.
class Manager : public sudoku::SingletonBehaviour<Manager> {
 public:
  void Awake() override {
    // The base step returns normally for a duplicate too, so code after it also runs in a
    // component that has just lost. That is why second counts one own step below.
    SingletonBehaviour::Awake();
    ++ownSteps;
  }
  int ownSteps = 0;
};

class GameSingletonTest : public EngineFixture {
 protected:
  Manager& Make(const std::string& name) { return engine::GameObject::Create(name)->AddComponent<Manager>(); }
};

TEST_F(GameSingletonTest, ADuplicateLosesItsComponentWithAWarningButKeepsItsObject) {
  Manager& first = Make("first");
  Manager& second = Make("second");
  EXPECT_EQ(Manager::instance(), &first);
  EXPECT_FALSE(second.IsAlive());
  EXPECT_EQ(second.ownSteps, 1) << "the subclass's own step still runs";
  EXPECT_EQ(log_.Texts(engine::LogType::Warning), std::vector<std::string>{"An instance of this singleton already exists."});
  // The loser is marked as not alive at once, but its object is inspected only after a frame has
  // passed.
  Frame();
  auto* secondObject = engine::GameObject::Find("second");
  ASSERT_NE(secondObject, nullptr);
  EXPECT_EQ(secondObject->GetComponent<Manager>(), nullptr);
  EXPECT_FALSE(first.gameObject().IsPersistent()) << "surviving scene loads is the subclass's business";
}

TEST_F(GameSingletonTest, ANewObjectTakesOverOnceTheInstanceIsDestroyed) {
  Manager& first = Make("first");
  engine::Behaviour::Destroy(first);
  Frame();
  Manager& next = Make("next");
  EXPECT_EQ(Manager::instance(), &next);
  EXPECT_TRUE(log_.Texts(engine::LogType::Warning).empty());
}

}  // namespace
