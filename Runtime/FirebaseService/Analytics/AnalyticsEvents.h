#pragma once
#include <cstdint>
#include <memory>

#include "platform/engine/Subscription.h"

namespace Velmo::FirebaseService::Analytics {

// The one-time device-information event "c_device_info". Creating the shared instance ties the
// event to the analytics service's start; nothing in the app creates it yet.
class AnalyticsEvents {
 public:
  static constexpr char DeviceInfoLoggedKey[] = "firebase_device_info_logged";

  static AnalyticsEvents& Instance();
  // Sends the event unless this install has sent it already; the mark is saved first, so a
  // failure later does not repeat the event on the next start.
  static void LogDeviceInfoOnce();

  AnalyticsEvents(const AnalyticsEvents&) = delete;
  AnalyticsEvents& operator=(const AnalyticsEvents&) = delete;

  static void ResetForTesting();

 private:
  AnalyticsEvents();
  engine::Subscription subscription_;
  static std::unique_ptr<AnalyticsEvents> s_instance;
};

}  // namespace Velmo::FirebaseService::Analytics
