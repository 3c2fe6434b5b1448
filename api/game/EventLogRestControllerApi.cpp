/*
 * Defines both event-indexing operations from the operation list in the header.
 */
#include "api/game/EventLogRestControllerApi.h"

namespace Velmo::BGameApi::Api {

VELMO_ENDPOINT_DEFINITIONS(EventLogRestControllerApi, VELMO_GAME_EVENT_LOG_REST_CONTROLLER_OPERATIONS)

}  // namespace Velmo::BGameApi::Api
