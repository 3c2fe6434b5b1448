/*
 * Defines the pairing request from its seven required texts.
 */
#include "api/game/PairDeviceRequest.h"

namespace Velmo::BGameApi::Model {

VELMO_MODEL_DEFINITION(PairDeviceRequest, VELMO_GAME_PAIR_DEVICE_REQUEST_MEMBERS)

}  // namespace Velmo::BGameApi::Model
