/*
 * Models a team member with user name, level and role, all marked Required. The member id and the
 * user id are separate values of the same type, so the compiler does not catch a swap.
 */
#pragma once
#include <cstdint>

#include "api/client/model/ModelBase.h"

namespace Velmo::BGameApi::Model {

#define VELMO_GAME_MEMBER_RESPONSE_MEMBERS(X) \
  X(Uuid, MemberId, "memberId", Required)     \
  X(Uuid, UserId, "userId", Required)         \
  X(Text, UserName, "userName", Required)     \
  X(RoleEnum, Role, "role", Required)         \
  X(std::int32_t, UserLevel, "userLevel", Required)

// One member of a team and the role it holds.
class MemberResponse : public Velmo::Client::ModelBase<MemberResponse> {
 public:
  enum class RoleEnum { LEADER = 0, COLEADER = 1, MEMBER = 2 };
  friend const Velmo::Client::EnumTable<RoleEnum>& DescribeEnum(RoleEnum);

  VELMO_MODEL(MemberResponse, VELMO_GAME_MEMBER_RESPONSE_MEMBERS)
};

}  // namespace Velmo::BGameApi::Model
