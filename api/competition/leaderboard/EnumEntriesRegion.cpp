/*
 * Expands the model definition macro for EnumEntriesRegion over an empty member list.
 */
#include "api/competition/leaderboard/EnumEntriesRegion.h"

namespace Velmo::BLeaderboardApi::Model {

VELMO_MODEL_DEFINITION(EnumEntriesRegion, VELMO_LEADERBOARD_ENUM_ENTRIES_REGION_MEMBERS)

}  // namespace Velmo::BLeaderboardApi::Model
