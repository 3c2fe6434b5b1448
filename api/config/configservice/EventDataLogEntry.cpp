/*
 * Generates the EventDataLogEntry model's definitions from its header's member list.
 */
#include "api/config/configservice/EventDataLogEntry.h"

namespace Velmo::BConfigApi::Model {

VELMO_MODEL_DEFINITION(EventDataLogEntry, VELMO_CONFIG_EVENT_DATA_LOG_ENTRY_MEMBERS)

}  // namespace Velmo::BConfigApi::Model
