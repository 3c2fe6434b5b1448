/*
 * Defines the network model from two texts and an active flag.
 */
#include "api/game/NetworkResponse.h"

namespace Velmo::BGameApi::Model {

VELMO_MODEL_DEFINITION(NetworkResponse, VELMO_GAME_NETWORK_RESPONSE_MEMBERS)

}  // namespace Velmo::BGameApi::Model
