/*
 * Defines the team calls by expanding the header's operation list.
 */
#include "api/team/TeamRestControllerApi.h"

namespace Velmo::BGameApi::Api {

VELMO_ENDPOINT_DEFINITIONS(TeamRestControllerApi, VELMO_GAME_TEAM_REST_CONTROLLER_OPERATIONS)

}  // namespace Velmo::BGameApi::Api
