#pragma once
#include <cstdint>

#include "api/client/model/ModelBase.h"

namespace Velmo::BConfigApi::Model {

#define VELMO_CONFIG_BUILD_INFO_MEMBERS(X)              \
  X(Text, VersionName, "versionName", Required)         \
  X(std::int32_t, VersionCode, "versionCode", Required) \
  X(PlatformEnum, Platform, "platform", Required)       \
  X(bool, Published, "published", Required)             \
  X(Map, Data, "data", Required)

// One release of the app as the configuration service records it. Its text form also names a
// release in the path of the build-information endpoints.
class BuildInfo : public Velmo::Client::ModelBase<BuildInfo> {
 public:
  enum class PlatformEnum { IOS = 0, ANDROID = 1, BOTH = 2 };
  friend const Velmo::Client::EnumTable<PlatformEnum>& DescribeEnum(PlatformEnum);

  VELMO_MODEL(BuildInfo, VELMO_CONFIG_BUILD_INFO_MEMBERS)
};

}  // namespace Velmo::BConfigApi::Model
