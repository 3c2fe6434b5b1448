/*
 * Expands the user-tag read and save operations into definitions.
 */
#include "api/game/UserTagRestControllerApi.h"

namespace Velmo::BGameApi::Api {

VELMO_ENDPOINT_DEFINITIONS(UserTagRestControllerApi, VELMO_GAME_USER_TAG_REST_CONTROLLER_OPERATIONS)

}  // namespace Velmo::BGameApi::Api
