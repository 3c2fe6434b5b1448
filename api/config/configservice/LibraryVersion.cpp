/*
 * Defines the LibraryVersion model and the wire names of its platform and SDK group.
 */
#include "api/config/configservice/LibraryVersion.h"

#include "api/config/configservice/ConfigEnumTables.h"

namespace Velmo::BConfigApi::Model {

const Velmo::Client::EnumTable<LibraryVersion::PlatformEnum>& DescribeEnum(LibraryVersion::PlatformEnum) {
  // The template keeps one static table per enum type, so this one is separate from BuildInfo's.
  return PlatformTable<LibraryVersion::PlatformEnum>();
}

const Velmo::Client::EnumTable<LibraryVersion::SdkGroupEnum>& DescribeEnum(LibraryVersion::SdkGroupEnum) {
  using enum LibraryVersion::SdkGroupEnum;
  // Paired by hand because APPLOVINMAX has an underscore on the wire.
  static const Velmo::Client::EnumTable<LibraryVersion::SdkGroupEnum> table(
      "SdkGroupEnum", {{COMMON, "COMMON"}, {APPLOVINMAX, "APPLOVIN_MAX"}, {ADMOB, "ADMOB"}});
  return table;
}

VELMO_MODEL_DEFINITION(LibraryVersion, VELMO_CONFIG_LIBRARY_VERSION_MEMBERS)

}  // namespace Velmo::BConfigApi::Model
