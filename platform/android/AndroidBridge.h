#pragma once
#include "platform/android/Activity.h"

namespace android {

// The engine's way into the Android side of the app.
class AndroidBridge {
 public:
  // The activity the app runs in: the package is the app's identifier and its files are in the
  // engine's data folder. Throws std::logic_error when the engine is not running.
  static Activity CurrentActivity();
};

}  // namespace android
