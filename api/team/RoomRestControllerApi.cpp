#include "api/team/RoomRestControllerApi.h"

namespace Velmo::BGameApi::Api {

VELMO_OPERATION(RoomRestControllerApi, GetMembers, .verb = Verb::Get, .path = "/v1/rooms/{roomId}/members",
                .parameters = {{"roomId", Place::Path}}, .identity = Identity::GameIdAndBearer);
VELMO_OPERATION(RoomRestControllerApi, GetRoom, .verb = Verb::Get, .path = "/v1/rooms/{roomId}/room",
                .parameters = {{"roomId", Place::Path}}, .identity = Identity::GameIdAndBearer);
VELMO_ENDPOINT_DEFINITIONS(RoomRestControllerApi, VELMO_GAME_ROOM_REST_CONTROLLER_OPERATIONS)

}  // namespace Velmo::BGameApi::Api
