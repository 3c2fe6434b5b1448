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
#define VELMO_GAME_WALLET_REST_CONTROLLER_OPERATIONS(X)                                                 \
  X(IWalletRestControllerApiSync::StringValues, DebugHeaders, (Get, "/v1/wallet/debug"))                \
  X(Model::Wallet, DeleteValue, (Delete, "/v1/wallet/{key}"), (std::optional<std::string>, key, Path))  \
  X(Velmo::Client::JsonMap, GetData, (Get, "/v1/wallet"))                                               \
  X(Velmo::Client::Json, GetValue, (Get, "/v1/wallet/{key}"), (std::optional<std::string>, key, Path))  \
  X(Model::Wallet, UpdateData, (Put, "/v1/wallet"),                                                     \
    (std::optional<Velmo::Client::JsonMap>, requestBody, Body.Required()))
VELMO_ENDPOINT(WalletRestControllerApi, VELMO_GAME_WALLET_REST_CONTROLLER_OPERATIONS,
               using StringValues = nlohmann::ordered_map<std::string, std::string>;);

}  // namespace Velmo::BGameApi::Api
