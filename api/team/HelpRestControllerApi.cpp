/*
 * Defines the help endpoint's operations from the list in its header.
 */
#include "api/team/HelpRestControllerApi.h"

namespace Velmo::BGameApi::Api {

VELMO_ENDPOINT_DEFINITIONS(HelpRestControllerApi, VELMO_GAME_HELP_REST_CONTROLLER_OPERATIONS)

}  // namespace Velmo::BGameApi::Api
