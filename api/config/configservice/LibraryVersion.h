#pragma once
#include <string>

#include "api/client/model/ModelBase.h"
#include "api/client/model/Uuid.h"

namespace Velmo::BConfigApi::Model {

#define VELMO_CONFIG_LIBRARY_VERSION_MEMBERS(X)                        \
  X(Uuid, Id, "id", Optional)                                          \
  X(PlatformEnum, Platform, "platform", Required)                      \
  X(Text, Name, "name", Required)                                      \
  X(Text, MinVersion, "minVersion", Required)                          \
  X(Text, MaxVersion, "maxVersion", Required)                          \
  X(bool, Active, "active", Required)                                  \
  X(SdkGroupEnum, SdkGroup, "sdkGroup", Required)                      \
  X(List<std::string>, ExcludedVersions, "excludedVersions", Required) \
  X(List<std::string>, Recommended, "recommended", Required)           \
  X(List<std::string>, Exact, "exact", Required)

// The version rule of one library for a platform and an SDK group. The id is left out of the
// body while it is all zero.
class LibraryVersion : public Velmo::Client::ModelBase<LibraryVersion> {
 public:
  enum class PlatformEnum { IOS = 0, ANDROID = 1, BOTH = 2 };
  friend const Velmo::Client::EnumTable<PlatformEnum>& DescribeEnum(PlatformEnum);
  enum class SdkGroupEnum { COMMON = 0, APPLOVINMAX = 1, ADMOB = 2 };
  friend const Velmo::Client::EnumTable<SdkGroupEnum>& DescribeEnum(SdkGroupEnum);

  VELMO_MODEL(LibraryVersion, VELMO_CONFIG_LIBRARY_VERSION_MEMBERS)
};

}  // namespace Velmo::BConfigApi::Model
