/*
 * Expands the two session-opening operations into the endpoint's definitions.
 */
#include "api/game/SessionRestControllerApi.h"

namespace Velmo::BGameApi::Api {

VELMO_ENDPOINT_DEFINITIONS(SessionRestControllerApi, VELMO_GAME_SESSION_REST_CONTROLLER_OPERATIONS)

}  // namespace Velmo::BGameApi::Api
