/*
 * Gives the member roles their wire texts and defines the model from the header's member list.
 */
#include "api/team/RoomMemberDto.h"

namespace Velmo::BGameApi::Model {

const Velmo::Client::EnumTable<RoomMemberDto::RoleEnum>& DescribeEnum(RoomMemberDto::RoleEnum) {
  using enum RoomMemberDto::RoleEnum;
  // A new role needs its pair here too.
  static const Velmo::Client::EnumTable<RoomMemberDto::RoleEnum> table("RoleEnum",
                                                                       {{ADMIN, "ADMIN"}, {MEMBER, "MEMBER"}});
  return table;
}

VELMO_MODEL_DEFINITION(RoomMemberDto, VELMO_GAME_ROOM_MEMBER_DTO_MEMBERS)

}  // namespace Velmo::BGameApi::Model
