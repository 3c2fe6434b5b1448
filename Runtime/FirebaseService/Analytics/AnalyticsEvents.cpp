/*
 * Sends a device description to analytics at most once per stored preference mark. Creating the
 * instance subscribes LogDeviceInfoOnce to the analytics service's initialization event, and the
 * instance holds that subscription. The handler is static and uses only the preferences and the
 * application facts, so it can also be called directly.
 */
#include "Runtime/FirebaseService/Analytics/AnalyticsEvents.h"

#include "Runtime/FirebaseService/VelmoFirebaseService.h"
#include "platform/engine/AppFacts.h"
#include "platform/engine/Application.h"
#include "platform/engine/Engine.h"
#include "platform/engine/EngineLog.h"

namespace Velmo::FirebaseService::Analytics {

std::unique_ptr<AnalyticsEvents> AnalyticsEvents::s_instance;

AnalyticsEvents& AnalyticsEvents::Instance() {
  // Uses new because the constructor is private and std::make_unique could not call it.
  if (!s_instance) s_instance.reset(new AnalyticsEvents());
  return *s_instance;
}

AnalyticsEvents::AnalyticsEvents()
    : subscription_(VelmoFirebaseService::OnInitialized().Add(&AnalyticsEvents::LogDeviceInfoOnce,
                                                               "AnalyticsEvents.LogDeviceInfoOnce")) {}

void AnalyticsEvents::LogDeviceInfoOnce() {
  auto& prefs = engine::Prefs();
  // A missing key reads as 0 and lets the event through; only a stored 1 stops it. Clearing the
  // preferences therefore allows one more event.
  if (prefs.GetInt(DeviceInfoLoggedKey, 0) == 1) return;
  prefs.SetInt(DeviceInfoLoggedKey, 1);
  prefs.Save();

  const engine::AppFacts& device = engine::Application::Facts();
  // Sizes and counts are wrapped in std::int32_t with braces, which fixes the parameter's type and
  // makes a narrowing conversion a compile error.
  VelmoFirebaseService::LogEvent("c_device_info", VelmoFirebaseService::Pairs{
                                                      {"device_model", device.deviceModel},
                                                      {"device_ram", std::int32_t{device.systemMemorySizeMb}},
                                                      {"device_type", device.deviceType},
                                                      {"os_version", device.operatingSystem},
                                                      {"processor_type", device.processorType},
                                                      {"processor_count", std::int32_t{device.processorCount}},
                                                      {"graphics_device", device.graphicsDeviceName},
                                                      {"graphics_memory", std::int32_t{device.graphicsMemorySizeMb}},
                                                  });
  engine::EngineLog::Info("📱 Device info logged: " + device.deviceModel + " (" +
                          std::to_string(device.systemMemorySizeMb) + "MB RAM)");
}

// Destroys the instance along with its subscription but leaves the saved mark, so a test that
// expects the event again must clear that preference too.
void AnalyticsEvents::ResetForTesting() { s_instance.reset(); }

}  // namespace Velmo::FirebaseService::Analytics
