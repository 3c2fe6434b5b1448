/*
 * Expands the five wallet operations into the endpoint's definitions.
 */
#include "api/game/WalletRestControllerApi.h"

namespace Velmo::BGameApi::Api {

VELMO_ENDPOINT_DEFINITIONS(WalletRestControllerApi, VELMO_GAME_WALLET_REST_CONTROLLER_OPERATIONS)

}  // namespace Velmo::BGameApi::Api
