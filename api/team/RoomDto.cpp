/*
 * Gives this class's own room types their wire texts and defines the model from the header's
 * member list.
 */
#include "api/team/RoomDto.h"

namespace Velmo::BGameApi::Model {

const Velmo::Client::EnumTable<RoomDto::TypeEnum>& DescribeEnum(RoomDto::TypeEnum) {
  using enum RoomDto::TypeEnum;
  static const Velmo::Client::EnumTable<RoomDto::TypeEnum> table("TypeEnum", {{PRIVATE, "PRIVATE"}, {GROUP, "GROUP"}});
  return table;
}

VELMO_MODEL_DEFINITION(RoomDto, VELMO_GAME_ROOM_DTO_MEMBERS)

}  // namespace Velmo::BGameApi::Model
