/*
 * Expands the wallet's single-member list into the model's definitions.
 */
#include "api/game/Wallet.h"

namespace Velmo::BGameApi::Model {

VELMO_MODEL_DEFINITION(Wallet, VELMO_GAME_WALLET_MEMBERS)

}  // namespace Velmo::BGameApi::Model
