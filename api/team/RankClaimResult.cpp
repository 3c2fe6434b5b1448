/*
 * Defines the claim-result model by expanding the header's member list.
 */
#include "api/team/RankClaimResult.h"

namespace Velmo::BGameApi::Model {

VELMO_MODEL_DEFINITION(RankClaimResult, VELMO_GAME_RANK_CLAIM_RESULT_MEMBERS)

}  // namespace Velmo::BGameApi::Model
