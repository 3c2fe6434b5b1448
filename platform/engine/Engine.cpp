/*
 * Builds the one engine of the process and gives access to it through a global pointer. Boot must
 * come before Current, and a second Boot throws until Shutdown has run. Start runs the load hooks
 * in stage order around loading the first scene.
 */
#include "platform/engine/Engine.h"

#include <stdexcept>

#include "platform/engine/AtomicFile.h"
#include "platform/engine/SteadyClock.h"

namespace engine {

std::filesystem::path DefaultAssetsFolder() { return VELMO_ASSETS_DIR; }
namespace {
Engine* g_engine = nullptr;
}

Engine::Engine(const EngineOptions& options) : options_(options) {
  if (options.manualClock) {
    auto manual = std::make_unique<ManualClock>();
    // The raw pointer is taken before ownership moves to clock_, and stays valid as long as that
    // clock does.
    manual_ = manual.get();
    clock_ = std::move(manual);
  } else {
    clock_ = std::make_unique<SteadyClock>();
  }
  loop_ = std::make_unique<MainLoop>(*clock_);
  routines_ = std::make_unique<RoutineScheduler>();
  scenes_ = std::make_unique<SceneManager>();
  data_ = std::make_unique<DataFolder>(options.dataFolder);
  // Writes cut off by a crash or a kill leave their temporary files; nothing is writing yet.
  RemoveAbandonedTempFiles(options.dataFolder);
  prefs_ = std::make_unique<Preferences>(options.dataFolder / "prefs.json");
  resources_ = std::make_unique<Resources>(options.assetsFolder);
}

Engine::~Engine() {
  // Scenes go first, while routines and loop still exist; the loop goes before the clock it was
  // built on.
  scenes_.reset();
  routines_.reset();
  loop_.reset();
}

Engine& Engine::Boot(const EngineOptions& options) {
  if (g_engine) throw std::logic_error("the engine is already running");
  if (options.dataFolder.empty()) throw std::invalid_argument("the engine needs a data folder");
  // The pointer is set only after the constructor returns, so a constructor that throws leaves no
  // engine and Boot can be tried again.
  g_engine = new Engine(options);
  return *g_engine;
}

void Engine::Shutdown() {
  delete g_engine;
  g_engine = nullptr;
}

Engine& Engine::Current() {
  if (!g_engine) throw std::logic_error("the engine is not running");
  return *g_engine;
}

bool Engine::IsRunning() { return g_engine != nullptr; }

std::chrono::system_clock::time_point Engine::UtcNow() {
  if (IsRunning()) return Current().clock().UtcNow();
  return std::chrono::system_clock::now();
}

void Engine::Start(const std::string& firstScene) {
  LoadHooks::Run(LoadStage::SubsystemRegistration);
  LoadHooks::Run(LoadStage::BeforeSceneLoad);
  scenes_->LoadSceneNow(firstScene);
  LoadHooks::Run(LoadStage::AfterSceneLoad);
}

}  // namespace engine
