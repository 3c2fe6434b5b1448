/*
 * Compiles the request record's model code from the member list in its header.
 */
#include "api/events/externalevent/ExternalEventRequest.h"

namespace Velmo::BExternalEventApi::Model {

VELMO_MODEL_DEFINITION(ExternalEventRequest, VELMO_EXTERNAL_EVENT_EXTERNAL_EVENT_REQUEST_MEMBERS)

}  // namespace Velmo::BExternalEventApi::Model
