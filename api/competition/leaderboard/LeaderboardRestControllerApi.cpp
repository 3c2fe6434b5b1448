/*
 * Expands the endpoint's definitions from the operation list kept in its header.
 */
#include "api/competition/leaderboard/LeaderboardRestControllerApi.h"

namespace Velmo::BLeaderboardApi::Api {

VELMO_ENDPOINT_DEFINITIONS(LeaderboardRestControllerApi, VELMO_LEADERBOARD_REST_CONTROLLER_OPERATIONS)

}  // namespace Velmo::BLeaderboardApi::Api
