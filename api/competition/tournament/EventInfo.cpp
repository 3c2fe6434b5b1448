/*
 * Generates the EventInfo model's definitions from its header's member list.
 */
#include "api/competition/tournament/EventInfo.h"

namespace Velmo::BTournamentApi::Model {

VELMO_MODEL_DEFINITION(EventInfo, VELMO_TOURNAMENT_EVENT_INFO_MEMBERS)

}  // namespace Velmo::BTournamentApi::Model
