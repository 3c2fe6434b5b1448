#include "api/competition/leaderboard/ScoreRestControllerApi.h"

namespace Velmo::BLeaderboardApi::Api {

VELMO_OPERATION(ScoreRestControllerApi, SubmitScore, .verb = Velmo::Client::Verb::Post, .path = "/v1/scores",
                .parameters = {{"region", Place::Query, true}, {"value", Place::Query}},
                .identity = Velmo::Client::Identity::GameIdAndBearer);
VELMO_ENDPOINT_DEFINITIONS(ScoreRestControllerApi, VELMO_LEADERBOARD_SCORE_REST_CONTROLLER_OPERATIONS)

}  // namespace Velmo::BLeaderboardApi::Api
