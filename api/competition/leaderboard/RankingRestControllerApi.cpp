/*
 * Expands the definitions of the three ranking operations from the list in the header.
 */
#include "api/competition/leaderboard/RankingRestControllerApi.h"

namespace Velmo::BLeaderboardApi::Api {

VELMO_ENDPOINT_DEFINITIONS(RankingRestControllerApi, VELMO_LEADERBOARD_RANKING_REST_CONTROLLER_OPERATIONS)

}  // namespace Velmo::BLeaderboardApi::Api
