#include "api/competition/leaderboard/LeaderboardRestControllerApi.h"

namespace Velmo::BLeaderboardApi::Api {

VELMO_OPERATION(LeaderboardRestControllerApi, AllLeaderboards, .verb = Verb::Get, .path = "/v1/leaderboards",
                .identity = Identity::GameIdAndBearer);
// Period first (and tested first), though the path names the region first.
VELMO_OPERATION(LeaderboardRestControllerApi, LeaderboardByPeriodAndRegion, .verb = Verb::Get,
                .path = "/v1/leaderboards/region/{region}/period/{period}",
                .parameters = {{"period", Place::Path, true}, {"region", Place::Path, true}},
                .identity = Identity::GameIdAndBearer);
VELMO_OPERATION(LeaderboardRestControllerApi, LeaderboardsByPeriod, .verb = Verb::Get,
                .path = "/v1/leaderboards/period/{period}", .parameters = {{"period", Place::Path, true}},
                .identity = Identity::GameIdAndBearer);
VELMO_OPERATION(LeaderboardRestControllerApi, LeaderboardsByRegion, .verb = Verb::Get,
                .path = "/v1/leaderboards/region/{region}", .parameters = {{"region", Place::Path, true}},
                .identity = Identity::GameIdAndBearer);
VELMO_OPERATION(LeaderboardRestControllerApi, Regions, .verb = Verb::Get, .path = "/v1/leaderboards/regions",
                .identity = Identity::GameIdAndBearer);
VELMO_ENDPOINT_DEFINITIONS(LeaderboardRestControllerApi, VELMO_LEADERBOARD_REST_CONTROLLER_OPERATIONS)

}  // namespace Velmo::BLeaderboardApi::Api
