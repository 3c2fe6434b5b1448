#pragma once
#include <vector>

#include "api/client/model/Json.h"
#include "api/client/model/Uuid.h"
#include "api/game/GameClient.h"
#include "api/team/InventoryResponse.h"

namespace Velmo::BGameApi::Api {

// The calling user's help inventory: the active items and using one of them. Game-id header and
// bearer token from the configuration.
#define VELMO_GAME_HELP_INVENTORY_REST_CONTROLLER_OPERATIONS(X)                                                \
  X(std::vector<Model::InventoryResponse>, GetUserActiveInventoryList, (Get, "/v1/team/help/inventory/list"))  \
  X(void, UseInventory, (Post, "/v1/team/help/inventory/{inventoryId}/use"),                                   \
    (Velmo::Client::Uuid, inventoryId, Path))
VELMO_ENDPOINT(HelpInventoryRestControllerApi, VELMO_GAME_HELP_INVENTORY_REST_CONTROLLER_OPERATIONS);

}  // namespace Velmo::BGameApi::Api
