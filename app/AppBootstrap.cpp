/*
 * Registers the main scene's factory, the load hooks and, in development builds, a debug panel.
 * The factory stores the scene in a file-local pointer, which the accessor lends out and the
 * release function clears.
 */
#include "app/AppBootstrap.h"

#include "Runtime/Core/VelmoLoadHooks.h"
#include "Runtime/Test/QaPairingSrDebugOptions.h"
#include "app/MainScene.h"
#include "app/ThreadDispatcher.h"
#include "online/NakamaConsentGate.h"
#include "platform/debugconsole/DebugConsole.h"
#include "platform/engine/Engine.h"

namespace sudoku {

namespace {
std::unique_ptr<MainScene> g_mainScene;
}  // namespace

std::string FirstSceneName() { return "MainScene"; }

void RegisterAppBootstrap() {
  auto& scenes = engine::SceneManager::Current();
  scenes.Register("MainScene", 0, [] {
    // The new scene is constructed before the assignment destroys any previous one.
    g_mainScene = std::make_unique<MainScene>();
    engine::EngineLog::Info("MainScene loaded");
  });
  NakamaConsentGate::RegisterLoadHook();
  Velmo::Core::VelmoLoadHooks::Register();
  ThreadDispatcher::RegisterLoadHook();
  // The QA pairing panel copies and logs advertising ids: development builds only.
  if (engine::Application::Facts().isDevelopmentBuild)
    debugconsole::DebugConsole::Instance().AddOptionContainer(Velmo::Test::QaPairingSrDebugOptions::Instance());
}

}  // namespace sudoku

namespace sudoku {

// The caller gets a borrowed pointer, null before the scene loads and after ReleaseMainScene.
MainScene* CurrentMainScene() { return g_mainScene.get(); }
void ReleaseMainScene() { g_mainScene.reset(); }

}  // namespace sudoku
