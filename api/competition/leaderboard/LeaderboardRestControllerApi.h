#pragma once
#include <optional>
#include <string>
#include <vector>

#include "api/competition/leaderboard/Leaderboard.h"
#include "api/competition/leaderboard/LeaderboardClient.h"

namespace Velmo::BLeaderboardApi::Api {

// The leaderboard service's boards: all of them, those of one period, of one region or of both
// (GET "/v1/leaderboards/..."), and the region texts it offers. Periods and regions are free
// texts, each one escaped path segment; an empty text is sent as an empty segment. Game-id header
// and bearer token from the configuration.
using Leaderboards = std::vector<Model::Leaderboard>;
#define VELMO_LEADERBOARD_REST_CONTROLLER_OPERATIONS(X)                               \
  X(Leaderboards, AllLeaderboards)                                                    \
  X(Leaderboards, LeaderboardByPeriodAndRegion, (std::optional<std::string>, period), \
    (std::optional<std::string>, region))                                             \
  X(Leaderboards, LeaderboardsByPeriod, (std::optional<std::string>, period))         \
  X(Leaderboards, LeaderboardsByRegion, (std::optional<std::string>, region))         \
  X(std::vector<std::string>, Regions)
VELMO_ENDPOINT(LeaderboardRestControllerApi, VELMO_LEADERBOARD_REST_CONTROLLER_OPERATIONS);

}  // namespace Velmo::BLeaderboardApi::Api
