/*
 * Generates the score endpoint's definitions from the operation list in its header.
 */
#include "api/competition/leaderboard/ScoreRestControllerApi.h"

namespace Velmo::BLeaderboardApi::Api {

VELMO_ENDPOINT_DEFINITIONS(ScoreRestControllerApi, VELMO_LEADERBOARD_SCORE_REST_CONTROLLER_OPERATIONS)

}  // namespace Velmo::BLeaderboardApi::Api
