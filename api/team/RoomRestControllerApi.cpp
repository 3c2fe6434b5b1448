/*
 * Defines the chat-room calls by expanding the header's operation list.
 */
#include "api/team/RoomRestControllerApi.h"

namespace Velmo::BGameApi::Api {

VELMO_ENDPOINT_DEFINITIONS(RoomRestControllerApi, VELMO_GAME_ROOM_REST_CONTROLLER_OPERATIONS)

}  // namespace Velmo::BGameApi::Api
