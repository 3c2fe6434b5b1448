#pragma once
#include <optional>
#include <vector>

#include "platform/android/Intent.h"

namespace android {

// The app's process: its id, the activities it started and its own end. Killing the own process
// runs no quit callback; the app's loop sees Killed() and ends, and the launcher starts the last
// started activity as a new process. Any thread.
class Process {
 public:
  static int myPid();
  static void killProcess(int pid);
  static bool Killed();

  // What Activity::startActivity was given, oldest first.
  static void RecordStarted(const Intent& intent);
  static std::vector<Intent> StartedActivities();

  static void ResetForTesting();
};

}  // namespace android
