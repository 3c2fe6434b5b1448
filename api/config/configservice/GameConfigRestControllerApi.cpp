/*
 * Defines the game-configuration endpoint with Identity::GameId, which leaves the bearer token
 * out.
 */
#include "api/config/configservice/GameConfigRestControllerApi.h"

namespace Velmo::BConfigApi::Api {

VELMO_ENDPOINT_DEFINITIONS(GameConfigRestControllerApi, VELMO_CONFIG_GAME_CONFIG_REST_CONTROLLER_OPERATIONS,
                           .identity = Identity::GameId)

}  // namespace Velmo::BConfigApi::Api
