#pragma once
#include <chrono>

#include "platform/engine/Clock.h"

namespace Velmo::FirebaseService::RemoteConfig::Core {

// The options of the analytics service for one run.
class FirebaseConfig {
 public:
  // The largest age of an earlier fetch result that a fetch may use instead of asking the
  // server; zero asks every time.
  engine::Duration RemoteConfigCacheExpiration{0};

  // A new options object at every call.
  static FirebaseConfig Default() { return FirebaseConfig(); }
};

}  // namespace Velmo::FirebaseService::RemoteConfig::Core
