#pragma once
#include "Runtime/FirebaseService/RemoteConfig/Core/JsonRecord.h"

namespace Velmo::FirebaseService::RemoteConfig::Core {

// The ad network's optimisation switches, carried as JSON text under "rc_nefta_config_json".
class NeftaRemoteConfig {
 public:
  bool IsActive = true;
  bool IsOptimizationEnabled = true;

  static const JsonRecord<NeftaRemoteConfig>& JsonMembers();
};

}  // namespace Velmo::FirebaseService::RemoteConfig::Core
