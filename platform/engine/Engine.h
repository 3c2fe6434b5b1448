#pragma once
#include <filesystem>
#include <memory>
#include <string>

#include "platform/engine/Application.h"
#include "platform/engine/Clock.h"
#include "platform/engine/ManualClock.h"
#include "platform/engine/DataFolder.h"
#include "platform/engine/EngineLog.h"
#include "platform/engine/LoadHooks.h"
#include "platform/engine/MainLoop.h"
#include "platform/engine/Preferences.h"
#include "platform/engine/Resources.h"
#include "platform/engine/RoutineScheduler.h"
#include "platform/engine/SceneManager.h"

namespace engine {

// The built-in resources of this checkout (assets/).
std::filesystem::path DefaultAssetsFolder();

struct EngineOptions {
  bool manualClock = true;  // tests; the app runs on the steady clock
  std::filesystem::path dataFolder;
  std::filesystem::path assetsFolder = DefaultAssetsFolder();
};

// The engine of this process: its clock, main loop, routines, scenes, preferences, data folder
// and resources. Boot makes it; Shutdown ends it (and destroys whatever is still suspended).
// It owns the main loop; code reaches that loop as MainLoop::Current(), not through here.
class Engine {
 public:
  static Engine& Boot(const EngineOptions& options);
  static void Shutdown();
  static Engine& Current();
  static bool IsRunning();
  // The UTC time of the running engine's clock (virtual in tests); the system's while none runs.
  static std::chrono::system_clock::time_point UtcNow();

  // The start-up of the app: the three load stages around loading the first scene.
  void Start(const std::string& firstScene);

  Clock& clock() { return *clock_; }
  // Null on the steady clock.
  ManualClock* manualClock() { return manual_; }
  RoutineScheduler& routines() { return *routines_; }
  SceneManager& scenes() { return *scenes_; }
  Preferences& prefs() { return *prefs_; }
  DataFolder& data() { return *data_; }
  Resources& resources() { return *resources_; }
  const EngineOptions& options() const { return options_; }

  ~Engine();

 private:
  explicit Engine(const EngineOptions& options);
  EngineOptions options_;
  std::unique_ptr<Clock> clock_;
  ManualClock* manual_ = nullptr;
  std::unique_ptr<MainLoop> loop_;
  std::unique_ptr<RoutineScheduler> routines_;
  std::unique_ptr<SceneManager> scenes_;
  std::unique_ptr<DataFolder> data_;
  std::unique_ptr<Preferences> prefs_;
  std::unique_ptr<Resources> resources_;
};

// Short form for the store used everywhere. The main loop is reached as MainLoop::Current().
inline Preferences& Prefs() { return Engine::Current().prefs(); }

}  // namespace engine
