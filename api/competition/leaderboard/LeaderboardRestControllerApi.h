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
// and bearer token from the configuration. LeaderboardByPeriodAndRegion takes the period first,
// though the path names the region first.
using Leaderboards = std::vector<Model::Leaderboard>;
#define VELMO_LEADERBOARD_REST_CONTROLLER_OPERATIONS(X)                                                     \
  X(Leaderboards, AllLeaderboards, (Get, "/v1/leaderboards"))                                               \
  X(Leaderboards, LeaderboardByPeriodAndRegion, (Get, "/v1/leaderboards/region/{region}/period/{period}"),  \
    (std::optional<std::string>, period, Path), (std::optional<std::string>, region, Path))                 \
  X(Leaderboards, LeaderboardsByPeriod, (Get, "/v1/leaderboards/period/{period}"),                          \
    (std::optional<std::string>, period, Path))                                                             \
  X(Leaderboards, LeaderboardsByRegion, (Get, "/v1/leaderboards/region/{region}"),                          \
    (std::optional<std::string>, region, Path))                                                             \
  X(std::vector<std::string>, Regions, (Get, "/v1/leaderboards/regions"))
VELMO_ENDPOINT(LeaderboardRestControllerApi, VELMO_LEADERBOARD_REST_CONTROLLER_OPERATIONS);

}  // namespace Velmo::BLeaderboardApi::Api
