#pragma once

namespace Velmo {

// Relaunches the app on Android: its launch intent in a new, cleared task, then the end of the
// own process. When that fails the app quits.
class AppRestarter {
 public:
  static constexpr int FlagActivityNewTask = 268435456;
  static constexpr int FlagActivityClearTask = 32768;

  static void Restart();
};

}  // namespace Velmo
