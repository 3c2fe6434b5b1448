/*
 * Ties two JSON member names to the record's bool fields in one table, built on the first call and
 * handed out by reference after that.
 */
#include "Runtime/FirebaseService/RemoteConfig/Core/NeftaRemoteConfig.h"

namespace Velmo::FirebaseService::RemoteConfig::Core {

const JsonRecord<NeftaRemoteConfig>& NeftaRemoteConfig::JsonMembers() {
  static const auto members = JsonRecord<NeftaRemoteConfig>()
                                  .Member("is_active", &NeftaRemoteConfig::IsActive)
                                  .Member("is_optimization_enabled", &NeftaRemoteConfig::IsOptimizationEnabled);
  return members;
}

}  // namespace Velmo::FirebaseService::RemoteConfig::Core
