/*
 * Maps the three revenue switches to their JSON member names.
 */
#include "Runtime/FirebaseService/RemoteConfig/Core/AdRevenueEventConfig.h"

namespace Velmo::FirebaseService::RemoteConfig::Core {

const JsonRecord<AdRevenueEventConfig>& AdRevenueEventConfig::JsonMembers() {
  // Built on the first call and shared afterwards; renaming a key here changes which member of the
  // JSON text is read or written.
  static const auto members = JsonRecord<AdRevenueEventConfig>()
                                  .Member("admob", &AdRevenueEventConfig::AdMob)
                                  .Member("admobBackfill", &AdRevenueEventConfig::AdMobBackfill)
                                  .Member("max", &AdRevenueEventConfig::Max);
  return members;
}

}  // namespace Velmo::FirebaseService::RemoteConfig::Core
