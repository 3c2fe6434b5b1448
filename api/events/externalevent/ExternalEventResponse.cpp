/*
 * Compiles the stored-event record's model code from the member list in its header.
 */
#include "api/events/externalevent/ExternalEventResponse.h"

namespace Velmo::BExternalEventApi::Model {

VELMO_MODEL_DEFINITION(ExternalEventResponse, VELMO_EXTERNAL_EVENT_EXTERNAL_EVENT_RESPONSE_MEMBERS)

}  // namespace Velmo::BExternalEventApi::Model
