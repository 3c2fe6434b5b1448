/*
 * Generates the DateRange model's definitions from its header's member list.
 */
#include "api/competition/tournament/DateRange.h"

namespace Velmo::BTournamentApi::Model {

VELMO_MODEL_DEFINITION(DateRange, VELMO_TOURNAMENT_DATE_RANGE_MEMBERS)

}  // namespace Velmo::BTournamentApi::Model
