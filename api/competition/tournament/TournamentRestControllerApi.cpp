/*
 * Generates the tournament endpoint's definitions from the operation list in its header.
 */
#include "api/competition/tournament/TournamentRestControllerApi.h"

namespace Velmo::BTournamentApi::Api {

VELMO_ENDPOINT_DEFINITIONS(TournamentRestControllerApi, VELMO_TOURNAMENT_REST_CONTROLLER_OPERATIONS)

}  // namespace Velmo::BTournamentApi::Api
