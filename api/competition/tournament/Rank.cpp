/*
 * Generates the Rank model's definitions from its header's member list.
 */
#include "api/competition/tournament/Rank.h"

namespace Velmo::BTournamentApi::Model {

VELMO_MODEL_DEFINITION(Rank, VELMO_TOURNAMENT_RANK_MEMBERS)

}  // namespace Velmo::BTournamentApi::Model
