/*
 * Defines the team-rank calls by expanding the header's operation list.
 */
#include "api/team/RankRestControllerApi.h"

namespace Velmo::BGameApi::Api {

VELMO_ENDPOINT_DEFINITIONS(RankRestControllerApi, VELMO_GAME_RANK_REST_CONTROLLER_OPERATIONS)

}  // namespace Velmo::BGameApi::Api
