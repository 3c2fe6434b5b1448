/*
 * Defines the performance sample from the same member list as its class.
 */
#include "api/config/configservice/PerformanceLogEntry.h"

namespace Velmo::BConfigApi::Model {

VELMO_MODEL_DEFINITION(PerformanceLogEntry, VELMO_CONFIG_PERFORMANCE_LOG_ENTRY_MEMBERS)

}  // namespace Velmo::BConfigApi::Model
