#include "api/game/WalletRestControllerApi.h"

namespace Velmo::BGameApi::Api {

VELMO_OPERATION(WalletRestControllerApi, DebugHeaders, .verb = Verb::Get, .path = "/v1/wallet/debug",
                .identity = Identity::GameIdAndBearer);
VELMO_OPERATION(WalletRestControllerApi, DeleteValue, .verb = Verb::Delete, .path = "/v1/wallet/{key}",
                .parameters = {{"key", Place::Path, true}}, .identity = Identity::GameIdAndBearer);
VELMO_OPERATION(WalletRestControllerApi, GetData, .verb = Verb::Get, .path = "/v1/wallet",
                .identity = Identity::GameIdAndBearer);
VELMO_OPERATION(WalletRestControllerApi, GetValue, .verb = Verb::Get, .path = "/v1/wallet/{key}",
                .parameters = {{"key", Place::Path, true}}, .identity = Identity::GameIdAndBearer);
VELMO_OPERATION(WalletRestControllerApi, UpdateData, .verb = Verb::Put, .path = "/v1/wallet",
                .parameters = {{"requestBody", Place::Body, true}}, .contentTypes = {"application/json"},
                .identity = Identity::GameIdAndBearer);
VELMO_ENDPOINT_DEFINITIONS(WalletRestControllerApi, VELMO_GAME_WALLET_REST_CONTROLLER_OPERATIONS)

}  // namespace Velmo::BGameApi::Api
