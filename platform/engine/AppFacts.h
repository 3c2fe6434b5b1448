#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "platform/engine/NetworkReachability.h"

namespace engine {

// Facts about the app and the device, as the engine reports them. Tests set them.
struct AppFacts {
  std::string productName = "Sudoku";
  std::string identifier = "com.velmo.sudoku";
  std::string version = "1.0.0";
  std::string platform = "Android";
  bool isDevelopmentBuild = false;
  // Running inside the development editor rather than on a device.
  bool isEditor = false;
  // The feature switches the app was built with.
  std::vector<std::string> defines = {"MAX_AMAZON_DISABLED", "MAX_NEFTA_DISABLED"};
  std::string deviceName = "Stand-in Device";
  std::string deviceModel = "Linux Stand-in";
  std::string deviceType = "Handheld";  // "Unknown", "Handheld", "Console" or "Desktop"
  int systemMemorySizeMb = 4096;
  std::string operatingSystem = "Android OS 14 / API-34";
  std::string processorType = "ARM64 FP ASIMD AES";
  int processorCount = 8;
  std::string graphicsDeviceName = "Stand-in GPU";
  int graphicsMemorySizeMb = 2048;
  std::string systemLanguage = "English";
  // Memory the engine has allocated now, in bytes.
  std::int64_t allocatedMemoryBytes = 256LL * 1024 * 1024;
  NetworkReachability internetReachability = NetworkReachability::ReachableViaLocalAreaNetwork;
  std::string deviceUniqueIdentifier = "00000000000000000000000000000000";
};

}  // namespace engine
