#pragma once

namespace sudoku {

// The app's end by the kill of its own process, and its relaunch: the kill ends the app's loop
// without the quit callbacks, and when the process had started its own launch intent (as the
// restart after a data deletion does), the launcher in main starts the app again as a new
// process, which finds the pending wipe before its first scene.
class AppRelaunch {
 public:
  // The exit status by which the app's process asks its launcher for a new one.
  static constexpr int ExitCode = 75;

  // The app's loop ends: a quit was asked for or the process was killed.
  static bool LoopShouldEnd();
  // The process was killed after starting its own package's launch intent in a new, cleared task.
  static bool Requested();
};

}  // namespace sudoku
