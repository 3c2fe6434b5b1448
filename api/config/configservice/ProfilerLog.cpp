/*
 * Defines the profiler log and ties its nested platform enum to the table template from the config
 * service's shared enum tables.
 */
#include "api/config/configservice/ProfilerLog.h"

#include "api/config/configservice/ConfigEnumTables.h"

namespace Velmo::BConfigApi::Model {

const Velmo::Client::EnumTable<ProfilerLog::PlatformEnum>& DescribeEnum(ProfilerLog::PlatformEnum) {
  return PlatformTable<ProfilerLog::PlatformEnum>();
}

VELMO_MODEL_DEFINITION(ProfilerLog, VELMO_CONFIG_PROFILER_LOG_MEMBERS)

}  // namespace Velmo::BConfigApi::Model
