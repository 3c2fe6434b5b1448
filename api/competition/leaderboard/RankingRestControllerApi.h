#pragma once
#include <optional>
#include <vector>

#include "api/competition/leaderboard/LeaderboardClient.h"
#include "api/competition/leaderboard/Ranking.h"
#include "api/competition/leaderboard/RankingRequest.h"

namespace Velmo::BLeaderboardApi::Api {

using Rankings = std::vector<Model::Ranking>;

// The three ranking queries of the leaderboard service (POST "/v1/rankings/neighbors", "/top" and
// "/user-neighbors"): each posts a RankingRequest as JSON and gets rows back. Game-id header and
// bearer token from the configuration.
#define VELMO_LEADERBOARD_RANKING_REST_CONTROLLER_OPERATIONS(X)               \
  X(Rankings, NeighborRankings, (Post, "/v1/rankings/neighbors"),             \
    (std::optional<Model::RankingRequest>, rankingRequest, Body.Required()))  \
  X(Rankings, TopRankings, (Post, "/v1/rankings/top"),                        \
    (std::optional<Model::RankingRequest>, rankingRequest, Body.Required()))  \
  X(Rankings, UserNeighborRankings, (Post, "/v1/rankings/user-neighbors"),    \
    (std::optional<Model::RankingRequest>, rankingRequest, Body.Required()))
VELMO_ENDPOINT(RankingRestControllerApi, VELMO_LEADERBOARD_RANKING_REST_CONTROLLER_OPERATIONS);

}  // namespace Velmo::BLeaderboardApi::Api
