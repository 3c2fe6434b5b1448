/*
 * Defines the team-tournament calls by expanding the header's operation list.
 */
#include "api/team/TournamentRestControllerApi.h"

namespace Velmo::BGameApi::Api {

VELMO_ENDPOINT_DEFINITIONS(TournamentRestControllerApi, VELMO_GAME_TOURNAMENT_REST_CONTROLLER_OPERATIONS)

}  // namespace Velmo::BGameApi::Api
