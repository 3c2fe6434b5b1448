/*
 * Decides from the process state when the app's loop ends and whether the launcher should start it
 * again.
 */
#include "apps/AppRelaunch.h"

#include "platform/android/AndroidBridge.h"
#include "platform/android/Process.h"
#include "platform/engine/Application.h"

namespace sudoku {

bool AppRelaunch::LoopShouldEnd() { return engine::Application::QuitRequested() || android::Process::Killed(); }

bool AppRelaunch::Requested() {
  // An ordinary quit without a kill never asks for a relaunch.
  if (!android::Process::Killed()) return false;
  const auto started = android::Process::StartedActivities();
  if (started.empty()) return false;
  // Only the most recently started activity counts.
  const auto& intent = started.back();
  // Both flags must be present; one alone fails the masked comparison.
  constexpr int kNewClearedTask = android::Intent::FLAG_ACTIVITY_NEW_TASK | android::Intent::FLAG_ACTIVITY_CLEAR_TASK;
  return intent.getPackage() == android::AndroidBridge::CurrentActivity().getPackageName() &&
         (intent.getFlags() & kNewClearedTask) == kNewClearedTask;
}

}  // namespace sudoku
