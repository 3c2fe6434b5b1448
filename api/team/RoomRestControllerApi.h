#pragma once
#include <optional>
#include <vector>

#include "api/client/model/Uuid.h"
#include "api/game/GameClient.h"
#include "api/team/RoomDto.h"
#include "api/team/RoomMemberDto.h"

namespace Velmo::BGameApi::Api {

// A chat room and its members, by room id (a team's record names its room). Game-id header and
// bearer token from the configuration.
#define VELMO_GAME_ROOM_REST_CONTROLLER_OPERATIONS(X)                                                \
  X(std::vector<Model::RoomMemberDto>, GetMembers, (Get, "/v1/rooms/{roomId}/members"),              \
    (Velmo::Client::Uuid, roomId, Path))                                                             \
  X(Model::RoomDto, GetRoom, (Get, "/v1/rooms/{roomId}/room"), (Velmo::Client::Uuid, roomId, Path))
VELMO_ENDPOINT(RoomRestControllerApi, VELMO_GAME_ROOM_REST_CONTROLLER_OPERATIONS);

}  // namespace Velmo::BGameApi::Api
