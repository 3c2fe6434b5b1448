/*
 * Defines the networks answer from its two required lists.
 */
#include "api/game/GameNetworksResponse.h"

namespace Velmo::BGameApi::Model {

VELMO_MODEL_DEFINITION(GameNetworksResponse, VELMO_GAME_GAME_NETWORKS_RESPONSE_MEMBERS)

}  // namespace Velmo::BGameApi::Model
