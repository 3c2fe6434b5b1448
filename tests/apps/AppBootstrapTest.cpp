/*
 * Checks what registering the app's bootstrap sets up: two dispatcher hosts that appear with the
 * first scene and run work queued earlier, and debug panels offered only in a development build.
 * Registration comes first, then the engine start, then a frame, and the tests look at the state
 * between these steps.
 */
#include <algorithm>
#include <thread>

#include "Runtime/Test/QaPairingSrDebugOptions.h"
#include "Runtime/Test/VelmoSrDebugOptions.h"
#include "Runtime/Utilities/ThreadDispatcher.h"
#include "apps/AppBootstrap.h"
#include "app/ThreadDispatcher.h"
#include "platform/debugconsole/DebugConsole.h"
#include "tests/support/EngineFixture.h"

using namespace std::chrono_literals;
using testing_support::EngineFixture;

namespace {

class AppBootstrapTest : public EngineFixture {
 protected:
  // The console is one instance for the whole process, so it is emptied before and after each
  // test; panels left by another test would break the checks for absence.
  AppBootstrapTest() { debugconsole::DebugConsole::Instance().ResetForTesting(); }
  ~AppBootstrapTest() override { debugconsole::DebugConsole::Instance().ResetForTesting(); }
};

TEST_F(AppBootstrapTest, StartingTheFirstSceneCreatesBothDispatchersAndRunsEarlyWork) {
  sudoku::RegisterAppBootstrap();
  std::vector<std::string> ran;
  std::thread sdk([&] {
    Velmo::Utilities::ThreadDispatcher::AddAction([&] { ran.push_back("runtime"); });
    sudoku::ThreadDispatcher::AddAction([&] { ran.push_back("game"); });
  });
  sdk.join();
  // Registering alone makes no host; both appear during Start, while the queued actions wait for
  // the frame after it.
  EXPECT_EQ(Velmo::Utilities::ThreadDispatcher::Live(), nullptr);
  EXPECT_EQ(sudoku::ThreadDispatcher::Live(), nullptr);

  Engine().Start(sudoku::FirstSceneName());
  EXPECT_EQ(Engine().scenes().ActiveSceneName(), "MainScene");
  ASSERT_NE(Velmo::Utilities::ThreadDispatcher::Live(), nullptr);
  ASSERT_NE(sudoku::ThreadDispatcher::Live(), nullptr);
  EXPECT_TRUE(Velmo::Utilities::ThreadDispatcher::Live()->gameObject().IsPersistent());
  EXPECT_TRUE(sudoku::ThreadDispatcher::Live()->gameObject().IsPersistent());
  EXPECT_TRUE(ran.empty()) << "nothing runs before the first frame";

  Clock().Advance(16ms);
  Loop().RunFrame();
  // Each dispatcher has its own queue and the order between the two is not part of the contract,
  // so the names are sorted before comparing.
  std::sort(ran.begin(), ran.end());
  EXPECT_EQ(ran, (std::vector<std::string>{"game", "runtime"}));
  EXPECT_TRUE(log_.Contains("MainScene loaded"));
}

TEST_F(AppBootstrapTest, OnlyADevelopmentBuildOffersTheQaPairingAndServicePanels) {
  auto& console = debugconsole::DebugConsole::Instance();
  const auto& panel = Velmo::Test::QaPairingSrDebugOptions::Instance();
  const auto& servicePanel = Velmo::Test::VelmoSrDebugOptions::Instance();
  sudoku::RegisterAppBootstrap();
  EXPECT_FALSE(console.HasOptionContainer(panel));
  EXPECT_FALSE(console.HasOptionContainer(servicePanel));
  EXPECT_TRUE(console.Options().empty());

  // The build kind is read when the bootstrap is registered, so the flag is changed first and the
  // registration repeated.
  engine::Application::Facts().isDevelopmentBuild = true;
  sudoku::RegisterAppBootstrap();
  EXPECT_TRUE(console.HasOptionContainer(panel));
  EXPECT_EQ(console.Options(std::string(Velmo::Test::QaPairingSrDebugOptions::QaPairingCategory)).size(), 10u);
  EXPECT_TRUE(console.HasOptionContainer(servicePanel));
}

}  // namespace
