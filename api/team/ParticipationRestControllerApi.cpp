/*
 * Defines the team-membership calls by expanding the header's operation list.
 */
#include "api/team/ParticipationRestControllerApi.h"

namespace Velmo::BGameApi::Api {

VELMO_ENDPOINT_DEFINITIONS(ParticipationRestControllerApi, VELMO_GAME_PARTICIPATION_REST_CONTROLLER_OPERATIONS)

}  // namespace Velmo::BGameApi::Api
