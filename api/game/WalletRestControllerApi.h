#pragma once
#include <optional>
#include <string>

#include "api/client/model/Json.h"
#include "api/game/GameClient.h"
#include "api/game/Wallet.h"

namespace Velmo::BGameApi::Api {

// The player's wallet, a map of keys to JSON values kept by the game service: the whole map
// (GET "/v1/wallet"), one value (GET "/v1/wallet/{key}"), deleting one key (DELETE
// "/v1/wallet/{key}"), sending values (PUT "/v1/wallet") and a diagnostic map of strings (GET
// "/v1/wallet/debug"). A key always stays one path segment; "." and ".." are refused before
// anything is sent, an empty key is sent as an empty segment. Game-id header and bearer token
// from the configuration. The diagnostic answer (StringValues) maps header names to values, in
// the order the service wrote them.
#define VELMO_GAME_WALLET_REST_CONTROLLER_OPERATIONS(X)                              \
  X(IWalletRestControllerApiSync::StringValues, DebugHeaders)                        \
  X(Model::Wallet, DeleteValue, (std::optional<std::string>, key))                   \
  X(Velmo::Client::JsonMap, GetData)                                                 \
  X(Velmo::Client::Json, GetValue, (std::optional<std::string>, key))                \
  X(Model::Wallet, UpdateData, (std::optional<Velmo::Client::JsonMap>, requestBody))
VELMO_ENDPOINT(WalletRestControllerApi, VELMO_GAME_WALLET_REST_CONTROLLER_OPERATIONS,
               using StringValues = nlohmann::ordered_map<std::string, std::string>;);

}  // namespace Velmo::BGameApi::Api
