/*
 * Expands the Ranking model's definitions from its header's member list.
 */
#include "api/competition/leaderboard/Ranking.h"

namespace Velmo::BLeaderboardApi::Model {

VELMO_MODEL_DEFINITION(Ranking, VELMO_LEADERBOARD_RANKING_MEMBERS)

}  // namespace Velmo::BLeaderboardApi::Model
