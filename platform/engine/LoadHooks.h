#pragma once
#include <functional>
#include <string>

namespace engine {

// The engine's hooks that run at start-up, before and around the first scene.
enum class LoadStage {
  SubsystemRegistration,  // earliest, before any scene
  BeforeSceneLoad,        // before the first scene loads
  AfterSceneLoad          // after the first scene loaded, before its objects start
};

// Hooks run in the order they were registered; any thread may register.
class LoadHooks {
 public:
  static void Register(LoadStage stage, std::string name, std::function<void()> hook);
  static void Run(LoadStage stage);
  static void Clear();
};

}  // namespace engine
