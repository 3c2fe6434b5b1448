#pragma once
#include <chrono>
#include <memory>
#include <optional>

#include "platform/engine/Behaviour.h"

namespace Velmo::Test {

// Lives on the persistent "VelmoQaMonitor" object while QA logging is on: reports the mean
// frame rate of every 60 s of real time (unaffected by the game's time scale) as a heartbeat,
// and the app's going to the background and coming back. A resume starts a new window, so the
// next heartbeat comes after 60 s in the foreground. Main thread.
class QaMonitor final : public engine::Behaviour {
 public:
  static constexpr float HeartbeatIntervalSeconds = 60;
  static constexpr const char* ObjectName = "VelmoQaMonitor";

  // Creates the monitor when none lives, or removes the live one. Enabling twice leaves one.
  static void SetEnabled(bool enabled);

  void Update() override;
  void OnApplicationPause(bool paused) override;

 private:
  // The live monitor, or null.
  static QaMonitor* Live();

  static inline std::weak_ptr<engine::Behaviour> s_instance;

  float _windowSeconds = 0;
  int _windowFrames = 0;
  std::optional<std::chrono::system_clock::time_point> _pausedAtUtc;
};

}  // namespace Velmo::Test
