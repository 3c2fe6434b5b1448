/*
 * Defines the two-week rank standing by expanding the header's member list.
 */
#include "api/team/TeamRankInfoDTO.h"

namespace Velmo::BGameApi::Model {

VELMO_MODEL_DEFINITION(TeamRankInfoDTO, VELMO_GAME_TEAM_RANK_INFO_DTO_MEMBERS)

}  // namespace Velmo::BGameApi::Model
