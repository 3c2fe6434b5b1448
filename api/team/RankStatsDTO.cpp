/*
 * Defines the weekly-figures model by expanding the header's member list.
 */
#include "api/team/RankStatsDTO.h"

namespace Velmo::BGameApi::Model {

VELMO_MODEL_DEFINITION(RankStatsDTO, VELMO_GAME_RANK_STATS_DTO_MEMBERS)

}  // namespace Velmo::BGameApi::Model
