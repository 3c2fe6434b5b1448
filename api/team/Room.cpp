/*
 * Gives the room types their wire texts and defines the model from the header's member list.
 */
#include "api/team/Room.h"

namespace Velmo::BGameApi::Model {

const Velmo::Client::EnumTable<Room::TypeEnum>& DescribeEnum(Room::TypeEnum) {
  using enum Room::TypeEnum;
  static const Velmo::Client::EnumTable<Room::TypeEnum> table("TypeEnum", {{PRIVATE, "PRIVATE"}, {GROUP, "GROUP"}});
  return table;
}

VELMO_MODEL_DEFINITION(Room, VELMO_GAME_ROOM_MEMBERS)

}  // namespace Velmo::BGameApi::Model
