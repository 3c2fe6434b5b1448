/*
 * Defines the tournament-reward calls by expanding the header's operation list.
 */
#include "api/team/RewardRestControllerApi.h"

namespace Velmo::BGameApi::Api {

VELMO_ENDPOINT_DEFINITIONS(RewardRestControllerApi, VELMO_GAME_REWARD_REST_CONTROLLER_OPERATIONS)

}  // namespace Velmo::BGameApi::Api
