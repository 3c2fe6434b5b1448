/*
 * Turns engine callbacks into heartbeat, pause and resume records. SetEnabled creates or destroys
 * the component through a weak static reference, so the engine's object alone decides how long it
 * lives. Update and OnApplicationPause share the frame window, which a resume restarts.
 */
#include "Runtime/Test/QaMonitor.h"

#include "Runtime/Test/VelmoLoggingCollector.h"
#include "platform/engine/GameObject.h"

namespace Velmo::Test {

QaMonitor* QaMonitor::Live() {
  auto monitor = s_instance.lock();
  // A monitor whose object the engine has destroyed counts as none.
  if (!monitor || !monitor->IsAlive() || monitor->gameObject().IsDestroyed()) return nullptr;
  return static_cast<QaMonitor*>(monitor.get());
}

void QaMonitor::SetEnabled(bool enabled) {
  QaMonitor* live = Live();
  if (enabled) {
    if (live) return;
    auto object = engine::GameObject::Create(ObjectName);
    engine::GameObject::DontDestroyOnLoad(*object);
    auto& monitor = object->AddComponent<QaMonitor>();
    s_instance = monitor.weak_from_this();
  } else {
    if (live) engine::GameObject::Destroy(live->gameObject());
    s_instance.reset();
  }
}

void QaMonitor::Update() {
  _windowSeconds += engine::MainLoop::Current().UnscaledDeltaTime();
  ++_windowFrames;
  if (_windowSeconds < HeartbeatIntervalSeconds) return;
  // Divides by the time really measured, which can run past the interval: 3001 frames in 60.02 s
  // give 50.
  VelmoLoggingCollector::LogHeartbeat(static_cast<float>(_windowFrames) / _windowSeconds);
  _windowSeconds = 0;
  _windowFrames = 0;
}

void QaMonitor::OnApplicationPause(bool paused) {
  const auto now = engine::MainLoop::Current().GetClock().UtcNow();
  if (paused) {
    _pausedAtUtc = now;
    VelmoLoggingCollector::LogAppPaused();
    return;
  }
  // A resume with no recorded pause has no duration to report, so it is ignored and the window
  // runs on.
  if (!_pausedAtUtc) return;
  VelmoLoggingCollector::LogAppResumed(std::chrono::duration<double>(now - *_pausedAtUtc).count());
  _windowSeconds = 0;
  _windowFrames = 0;
  _pausedAtUtc.reset();
}

}  // namespace Velmo::Test
