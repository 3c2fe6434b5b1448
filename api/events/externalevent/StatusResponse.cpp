/*
 * Compiles the status record's model code from the member list in its header.
 */
#include "api/events/externalevent/StatusResponse.h"

namespace Velmo::BExternalEventApi::Model {

VELMO_MODEL_DEFINITION(StatusResponse, VELMO_EXTERNAL_EVENT_STATUS_RESPONSE_MEMBERS)

}  // namespace Velmo::BExternalEventApi::Model
