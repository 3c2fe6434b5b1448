/*
 * Defines the time window model's code from the member list in its header.
 */
#include "api/team/DateRange.h"

namespace Velmo::BGameApi::Model {

VELMO_MODEL_DEFINITION(DateRange, VELMO_GAME_DATE_RANGE_MEMBERS)

}  // namespace Velmo::BGameApi::Model
