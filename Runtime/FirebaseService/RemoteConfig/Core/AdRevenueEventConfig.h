#pragma once
#include "Runtime/FirebaseService/RemoteConfig/Core/JsonRecord.h"

namespace Velmo::FirebaseService::RemoteConfig::Core {

// Per mediation source, whether the ad service reports ad revenue to the back end. Carried as
// JSON text under "ad_revenue_event_config"; a member the text leaves out stays true.
class AdRevenueEventConfig {
 public:
  bool AdMob = true;
  bool AdMobBackfill = true;
  bool Max = true;

  static const JsonRecord<AdRevenueEventConfig>& JsonMembers();
};

}  // namespace Velmo::FirebaseService::RemoteConfig::Core
