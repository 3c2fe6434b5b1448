/*
 * Defines PairingStatusResponse from the member list its header supplies.
 */
#include "api/game/PairingStatusResponse.h"

namespace Velmo::BGameApi::Model {

VELMO_MODEL_DEFINITION(PairingStatusResponse, VELMO_GAME_PAIRING_STATUS_RESPONSE_MEMBERS)

}  // namespace Velmo::BGameApi::Model
