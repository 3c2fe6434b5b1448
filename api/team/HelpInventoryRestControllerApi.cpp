#include "api/team/HelpInventoryRestControllerApi.h"

namespace Velmo::BGameApi::Api {

VELMO_OPERATION(HelpInventoryRestControllerApi, GetUserActiveInventoryList, .verb = Verb::Get,
                .path = "/v1/team/help/inventory/list", .identity = Identity::GameIdAndBearer);
VELMO_OPERATION(HelpInventoryRestControllerApi, UseInventory, .verb = Verb::Post,
                .path = "/v1/team/help/inventory/{inventoryId}/use", .parameters = {{"inventoryId", Place::Path}},
                .identity = Identity::GameIdAndBearer);
VELMO_ENDPOINT_DEFINITIONS(HelpInventoryRestControllerApi, VELMO_GAME_HELP_INVENTORY_REST_CONTROLLER_OPERATIONS)

}  // namespace Velmo::BGameApi::Api
