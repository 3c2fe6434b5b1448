/*
 * Defines the BuildInfo model, taking its platform names from the table template shared within the
 * configuration service.
 */
#include "api/config/configservice/BuildInfo.h"

#include "api/config/configservice/ConfigEnumTables.h"

namespace Velmo::BConfigApi::Model {

const Velmo::Client::EnumTable<BuildInfo::PlatformEnum>& DescribeEnum(BuildInfo::PlatformEnum) {
  return PlatformTable<BuildInfo::PlatformEnum>();
}

VELMO_MODEL_DEFINITION(BuildInfo, VELMO_CONFIG_BUILD_INFO_MEMBERS)

}  // namespace Velmo::BConfigApi::Model
