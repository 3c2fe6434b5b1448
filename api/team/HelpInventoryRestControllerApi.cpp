/*
 * Defines the help inventory endpoint's operations from the list in its header.
 */
#include "api/team/HelpInventoryRestControllerApi.h"

namespace Velmo::BGameApi::Api {

VELMO_ENDPOINT_DEFINITIONS(HelpInventoryRestControllerApi, VELMO_GAME_HELP_INVENTORY_REST_CONTROLLER_OPERATIONS)

}  // namespace Velmo::BGameApi::Api
