/*
 * Generates the Profile model's definitions from its header's member list.
 */
#include "api/competition/tournament/Profile.h"

namespace Velmo::BTournamentApi::Model {

VELMO_MODEL_DEFINITION(Profile, VELMO_TOURNAMENT_PROFILE_MEMBERS)

}  // namespace Velmo::BTournamentApi::Model
