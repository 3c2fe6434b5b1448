/*
 * Hands out preference stores under the activity's data folder and passes started intents to the
 * process-wide list in Process.
 */
#include "platform/android/Activity.h"

#include <stdexcept>

#include "platform/android/Process.h"

namespace android {

Activity::Activity(std::string packageName, std::filesystem::path dataFolder)
    : packageName_(std::move(packageName)), dataFolder_(std::move(dataFolder)) {}

SharedPreferences Activity::getSharedPreferences(const std::string& name, int mode) const {
  // Checked before the store is built, so a refused mode never reaches the name check.
  if (mode != MODE_PRIVATE) throw std::invalid_argument("unsupported shared preferences mode: " + std::to_string(mode));
  return SharedPreferences(dataFolder_, name);
}

void Activity::startActivity(const Intent& intent) const { Process::RecordStarted(intent); }

}  // namespace android
