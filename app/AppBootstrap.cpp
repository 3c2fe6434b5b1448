#include "app/AppBootstrap.h"

#include "Runtime/Core/VelmoLoadHooks.h"
#include "app/ThreadDispatcher.h"
#include "online/NakamaConsentGate.h"
#include "platform/engine/Engine.h"

namespace sudoku {

std::string FirstSceneName() { return "MainScene"; }

void RegisterAppBootstrap() {
  auto& scenes = engine::SceneManager::Current();
  scenes.Register("MainScene", 0, [] { engine::EngineLog::Info("MainScene loaded"); });
  NakamaConsentGate::RegisterLoadHook();
  Velmo::Core::VelmoLoadHooks::Register();
  ThreadDispatcher::RegisterLoadHook();
}

}  // namespace sudoku
