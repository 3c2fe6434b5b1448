/*
 * Compiles the external-event endpoint's operations from the operation list in its header.
 */
#include "api/events/externalevent/ExternalEventRestControllerApi.h"

namespace Velmo::BExternalEventApi::Api {

VELMO_ENDPOINT_DEFINITIONS(ExternalEventRestControllerApi, VELMO_EXTERNAL_EVENT_REST_CONTROLLER_OPERATIONS)

}  // namespace Velmo::BExternalEventApi::Api
