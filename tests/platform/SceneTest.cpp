/*
 * Checks the life of scenes and their components: callback order, load hooks, persistent objects,
 * destruction, deactivation and quitting. Recorder components append their tag and the callback's
 * name to the running test's list through a global pointer. The tests load scenes or run frames
 * and compare that list, often clearing it first so that only the step under test is left in it.
 */
#include "tests/support/EngineFixture.h"

using namespace std::chrono_literals;
using testing_support::EngineFixture;

namespace {
// Lets components created inside scene builders reach the calls_ of the running test. SceneTest
// sets it when constructed and resets it when destroyed.
std::vector<std::string>* g_calls = nullptr;

class Recorder : public engine::Behaviour {
 public:
  Recorder(std::string tag, int order = 0) : tag_(std::move(tag)), order_(order) {}
  int ExecutionOrder() const override { return order_; }
  void Awake() override { Note("Awake"); }
  void OnEnable() override { Note("OnEnable"); }
  void Start() override { Note("Start"); }
  void Update() override {
    // Only the first Update is noted, so the lists do not depend on how many frames a test runs.
    if (updates_++ == 0) Note("Update");
  }
  void OnDisable() override { Note("OnDisable"); }
  void OnDestroy() override { Note("OnDestroy"); }
  void OnApplicationQuit() override { Note("Quit"); }

 private:
  void Note(const std::string& what) { g_calls->push_back(tag_ + "." + what); }
  std::string tag_;
  int order_;
  int updates_ = 0;
};
}  // namespace

class SceneTest : public EngineFixture {
 protected:
  SceneTest() { g_calls = &calls_; }
  ~SceneTest() override { g_calls = nullptr; }
  engine::SceneManager& Scenes() { return Engine().scenes(); }
  std::vector<std::string> calls_;
};

TEST_F(SceneTest, ExecutionOrderDecidesCreationStartAndUpdateWithinAScene) {
  Scenes().Register("First", 0, [] {
    // Created first but with the default order 0, so the component at -100 must overtake it in
    // each phase.
    engine::GameObject::Create("late")->AddComponent<Recorder>("b");
    engine::GameObject::Create("early")->AddComponent<Recorder>("a", -100);
  });
  Scenes().LoadSceneNow("First");
  // Awake and OnEnable run as a pair per component during the load. Start waits for the next
  // frame, where both Starts come before the first Update.
  EXPECT_EQ(calls_, (std::vector<std::string>{"a.Awake", "a.OnEnable", "b.Awake", "b.OnEnable"}));
  calls_.clear();
  Loop().RunFrame();
  EXPECT_EQ(calls_, (std::vector<std::string>{"a.Start", "b.Start", "a.Update", "b.Update"}));
}

TEST_F(SceneTest, LoadHooksRunAroundTheFirstScene) {
  // The hooks are registered in the reverse of the order expected below, so the stage must decide,
  // not the registration.
  engine::LoadHooks::Register(engine::LoadStage::AfterSceneLoad, "after", [&] { calls_.push_back("after"); });
  engine::LoadHooks::Register(engine::LoadStage::BeforeSceneLoad, "before", [&] { calls_.push_back("before"); });
  engine::LoadHooks::Register(engine::LoadStage::SubsystemRegistration, "earliest", [&] { calls_.push_back("earliest"); });
  Scenes().Register("First", 0, [] { engine::GameObject::Create("x")->AddComponent<Recorder>("x"); });
  Engine().Start("First");
  Loop().RunFrame();
  EXPECT_EQ(calls_, (std::vector<std::string>{"earliest", "before", "x.Awake", "x.OnEnable", "after", "x.Start", "x.Update"}));
}

TEST_F(SceneTest, LoadingASceneDestroysAllButPersistentObjectsAndReportsTheScene) {
  Scenes().Register("A", 0, [] {
    engine::GameObject::Create("scenery")->AddComponent<Recorder>("s");
    auto keeper = engine::GameObject::Create("keeper");
    keeper->AddComponent<Recorder>("k");
    engine::GameObject::DontDestroyOnLoad(*keeper);
  });
  Scenes().Register("B", 1, [] {});
  std::pair<std::string, int> loaded;
  auto listening = Scenes().sceneLoaded.Add([&](std::string name, int index) { loaded = {name, index}; });
  Scenes().LoadSceneNow("A");
  Loop().RunFrame();
  // Drops the notes from loading A, so the list checked below shows the switch to B alone. The
  // keeper adds nothing to it, being neither disabled nor destroyed.
  calls_.clear();
  Scenes().LoadScene("B");
  EXPECT_EQ(Scenes().ActiveSceneName(), "A");  // loads at the next frame
  Loop().RunFrame();
  EXPECT_EQ(loaded, (std::pair<std::string, int>{"B", 1}));
  EXPECT_EQ(calls_, (std::vector<std::string>{"s.OnDisable", "s.OnDestroy"}));
  EXPECT_NE(engine::GameObject::Find("keeper"), nullptr);
  EXPECT_EQ(engine::GameObject::Find("scenery"), nullptr);
  // Comparing addresses shows that the object kept from scene A is returned, not a second one of
  // the same name.
  EXPECT_EQ(&engine::GameObject::FindOrCreatePersistent("keeper"), engine::GameObject::Find("keeper"));
}

TEST_F(SceneTest, DestructionHappensAtTheEndOfTheFrameAndStopsTheOwnersRoutines) {
  auto object = engine::GameObject::Create("doomed");
  auto& recorder = object->AddComponent<Recorder>("d");
  int ticks = 0;
  recorder.StartCoroutine([](int& n) -> engine::Routine {
    for (;;) {
      ++n;
      co_yield nullptr;
    }
  }(ticks));
  Loop().RunFrame();
  engine::GameObject::Destroy(*object);
  // The component counts as dead as soon as Destroy returns, before the frame that finishes the
  // job. Its routine must not take another step in that frame, which is why ticks is compared
  // across it.
  EXPECT_FALSE(recorder.IsAlive());
  int before = ticks;
  Loop().RunFrame();
  EXPECT_EQ(ticks, before);
  EXPECT_EQ(calls_.back(), "d.OnDestroy");
  EXPECT_EQ(Scenes().ObjectCount(), 0u);
}

TEST_F(SceneTest, DeactivationStopsRoutinesAndCallsOnDisable) {
  auto object = engine::GameObject::Create("o");
  auto& recorder = object->AddComponent<Recorder>("o");
  int ticks = 0;
  auto handle = recorder.StartCoroutine([](int& n) -> engine::Routine {
    for (;;) {
      ++n;
      co_yield engine::WaitForSeconds{0.5f};
    }
  }(ticks));
  RunFor(1200ms);
  EXPECT_EQ(ticks, 3);  // at 0, 0.5 and 1.0 s
  object->SetActive(false);
  // Read before another frame runs, so SetActive(false) must stop the routine at once. Left
  // running, it would tick four more times in the next 2 s, at 1.5, 2.0, 2.5 and 3.0 s.
  EXPECT_FALSE(handle.IsRunning());
  RunFor(2s);
  EXPECT_EQ(ticks, 3);
  EXPECT_EQ(calls_.back(), "o.OnDisable");
}

TEST_F(SceneTest, AThrowingSceneLoadedSubscriberIsLoggedAndTheNextStillRuns) {
  Scenes().Register("A", 0, [] {});
  int later = 0;
  // The failing subscriber is added ahead of the counting one, so later reaches 1 only if the
  // exception is caught between the two calls. The logged line puts the event's name before the
  // message.
  auto failing = Scenes().sceneLoaded.Add([](std::string, int) { throw std::runtime_error("listener broke"); });
  auto counting = Scenes().sceneLoaded.Add([&](std::string, int) { ++later; });
  Scenes().LoadSceneNow("A");
  EXPECT_EQ(later, 1);
  EXPECT_TRUE(log_.Contains("sceneLoaded: listener broke"));
}

TEST_F(SceneTest, QuitReachesEveryLiveComponentOnce) {
  engine::GameObject::Create("q")->AddComponent<Recorder>("q");
  int raised = 0;
  auto listening = engine::Application::Quitting().Add([&] { ++raised; });
  engine::Application::Quit();
  // A repeated Quit must neither raise the event nor call OnApplicationQuit a second time, and the
  // request stays set.
  engine::Application::Quit();
  EXPECT_EQ(raised, 1);
  EXPECT_EQ(std::count(calls_.begin(), calls_.end(), "q.Quit"), 1);
  EXPECT_TRUE(engine::Application::QuitRequested());
}
