#pragma once
#include <string>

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

}  // namespace engine
