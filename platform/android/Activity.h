#pragma once
#include <filesystem>
#include <string>

#include "platform/android/Intent.h"
#include "platform/android/PackageManager.h"
#include "platform/android/SharedPreferences.h"

namespace android {

// The app's activity as the engine's bridge hands it out: its package name and its stores of
// shared preferences.
class Activity {
 public:
  static constexpr int MODE_PRIVATE = 0;

  Activity(std::string packageName, std::filesystem::path dataFolder);

  std::string getPackageName() const { return packageName_; }
  // Only the private mode exists on current devices; any other throws std::invalid_argument.
  SharedPreferences getSharedPreferences(const std::string& name, int mode) const;
  PackageManager getPackageManager() const { return PackageManager(packageName_); }
  // Recorded for the launcher (Process::StartedActivities).
  void startActivity(const Intent& intent) const;

 private:
  std::string packageName_;
  std::filesystem::path dataFolder_;
};

}  // namespace android
