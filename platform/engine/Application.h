#pragma once
#include <atomic>
#include <functional>
#include <string>

#include "platform/engine/SubscriberList.h"

namespace engine {

// Facts about the app and the device, as the engine reports them. Tests set them.
struct AppFacts {
  std::string productName = "Sudoku";
  std::string identifier = "com.velmo.sudoku";
  std::string version = "1.0.0";
  std::string platform = "Android";
  bool isDevelopmentBuild = false;
  std::string deviceModel = "Linux Stand-in";
  std::string deviceType = "Handheld";
  int systemMemorySizeMb = 4096;
  std::string operatingSystem = "Android OS 14 / API-34";
  std::string processorType = "ARM64 FP ASIMD AES";
  int processorCount = 8;
  std::string graphicsDeviceName = "Stand-in GPU";
  int graphicsMemorySizeMb = 2048;
  std::string systemLanguage = "English";
  std::string deviceUniqueIdentifier = "00000000000000000000000000000000";
};

// The app's life: its facts, focus, pause and quit.
class Application {
 public:
  static AppFacts& Facts();
  static bool IsQuitting();
  static bool IsFocused();
  // Tell every live component, as the OS would.
  static void SetFocus(bool focus);
  static void SetPause(bool paused);
  // Calls every component's quit callback, raises `quitting`, and asks the app loop to stop.
  static void Quit();
  static bool QuitRequested();
  static SubscriberList<>& Quitting();
  static SubscriberList<bool>& FocusChanged();
  // Back to a fresh app (tests).
  static void Reset();
};

// The engine's hooks that run at start-up, before and around the first scene.
enum class LoadStage {
  SubsystemRegistration,  // earliest, before any scene
  BeforeSceneLoad,        // before the first scene loads
  AfterSceneLoad          // after the first scene loaded, before its objects start
};

class LoadHooks {
 public:
  static void Register(LoadStage stage, std::string name, std::function<void()> hook);
  static void Run(LoadStage stage);
  static void Clear();
};

}  // namespace engine
