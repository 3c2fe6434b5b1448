/*
 * Defines the region endpoint with Identity::None, which keeps both the game id and the token out.
 */
#include "api/competition/tournament/RegionRestControllerApi.h"

namespace Velmo::BTournamentApi::Api {

VELMO_ENDPOINT_DEFINITIONS(RegionRestControllerApi, VELMO_TOURNAMENT_REGION_REST_CONTROLLER_OPERATIONS,
                           .identity = Identity::None)

}  // namespace Velmo::BTournamentApi::Api
