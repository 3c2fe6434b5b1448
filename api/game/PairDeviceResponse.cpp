/*
 * Defines the pairing answer from its five-entry member list.
 */
#include "api/game/PairDeviceResponse.h"

namespace Velmo::BGameApi::Model {

VELMO_MODEL_DEFINITION(PairDeviceResponse, VELMO_GAME_PAIR_DEVICE_RESPONSE_MEMBERS)

}  // namespace Velmo::BGameApi::Model
