#include "api/competition/leaderboard/RankingRestControllerApi.h"

namespace Velmo::BLeaderboardApi::Api {

// Every ranking query posts its request as JSON.
VELMO_OPERATION(RankingRestControllerApi, NeighborRankings, .verb = Verb::Post, .path = "/v1/rankings/neighbors",
                .parameters = {{"rankingRequest", Place::Body, true}}, .contentTypes = {"application/json"},
                .identity = Identity::GameIdAndBearer);
VELMO_OPERATION(RankingRestControllerApi, TopRankings, .verb = Verb::Post, .path = "/v1/rankings/top",
                .parameters = {{"rankingRequest", Place::Body, true}}, .contentTypes = {"application/json"},
                .identity = Identity::GameIdAndBearer);
VELMO_OPERATION(RankingRestControllerApi, UserNeighborRankings, .verb = Verb::Post,
                .path = "/v1/rankings/user-neighbors", .parameters = {{"rankingRequest", Place::Body, true}},
                .contentTypes = {"application/json"}, .identity = Identity::GameIdAndBearer);
VELMO_ENDPOINT_DEFINITIONS(RankingRestControllerApi, VELMO_LEADERBOARD_RANKING_REST_CONTROLLER_OPERATIONS)

}  // namespace Velmo::BLeaderboardApi::Api
