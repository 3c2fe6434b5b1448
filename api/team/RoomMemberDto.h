/*
 * Declares the element type of the vector that RoomRestControllerApi's GetMembers returns.
 */
#pragma once

#include "api/client/model/DateTime.h"
#include "api/client/model/ModelBase.h"

namespace Velmo::BGameApi::Model {

#define VELMO_GAME_ROOM_MEMBER_DTO_MEMBERS(X) \
  X(Uuid, UserId, "userId", Required)         \
  X(RoleEnum, Role, "role", Required)         \
  X(DateTime, JoinedAt, "joinedAt", Required)

// One member of a chat room.
class RoomMemberDto : public Velmo::Client::ModelBase<RoomMemberDto> {
 public:
  // ADMIN is 0, so a value-initialized RoleEnum reads as an admin, not as a missing role.
  enum class RoleEnum { ADMIN = 0, MEMBER = 1 };
  friend const Velmo::Client::EnumTable<RoleEnum>& DescribeEnum(RoleEnum);

  VELMO_MODEL(RoomMemberDto, VELMO_GAME_ROOM_MEMBER_DTO_MEMBERS)
};

}  // namespace Velmo::BGameApi::Model
