/*
 * Expands the Profile model's definitions from its header's member list.
 */
#include "api/competition/leaderboard/Profile.h"

namespace Velmo::BLeaderboardApi::Model {

VELMO_MODEL_DEFINITION(Profile, VELMO_LEADERBOARD_PROFILE_MEMBERS)

}  // namespace Velmo::BLeaderboardApi::Model
