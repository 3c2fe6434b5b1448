/*
 * Restarts the app by launching its own start intent and then killing the process; the kill comes
 * last because nothing after it runs. A std::exception on the way, a missing launch intent
 * included, is logged and leads to a quit instead.
 */
#include "Runtime/Privacy/AppRestarter.h"

#include <stdexcept>

#include "Runtime/Privacy/VelmoPrivacy.h"
#include "platform/android/AndroidBridge.h"
#include "platform/android/Process.h"
#include "platform/engine/Application.h"

namespace Velmo {

void AppRestarter::Restart() {
  try {
    auto activity = android::AndroidBridge::CurrentActivity();
    auto packageManager = activity.getPackageManager();
    auto intent = packageManager.getLaunchIntentForPackage(activity.getPackageName());
    if (!intent) throw std::runtime_error("no launch intent for " + activity.getPackageName());
    intent->addFlags(FlagActivityNewTask | FlagActivityClearTask);
    activity.startActivity(*intent);
    android::Process::killProcess(android::Process::myPid());
  } catch (const std::exception& e) {
    VelmoPrivacy::LogInfo(std::string("restart failed, quitting: ") + e.what());
    engine::Application::Quit();
  }
}

}  // namespace Velmo
