#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "api/client/model/Json.h"
#include "api/competition/leaderboard/LeaderboardClient.h"

namespace Velmo::BLeaderboardApi::Api {

// Submits one score value for a region (POST "/v1/scores?region=...&value=...", no body). The
// operation has no result: the plain forms wait for the answer and raise its errors; the
// WithHttpInfo forms give the answer with its body as untyped JSON. Game-id header and bearer
// token from the configuration.
#define VELMO_LEADERBOARD_SCORE_REST_CONTROLLER_OPERATIONS(X)                                         \
  X(void, SubmitScore, (Post, "/v1/scores"), (std::optional<std::string>, region, Query.Required()),  \
    (std::int64_t, value, Query))
VELMO_ENDPOINT(ScoreRestControllerApi, VELMO_LEADERBOARD_SCORE_REST_CONTROLLER_OPERATIONS);

}  // namespace Velmo::BLeaderboardApi::Api
