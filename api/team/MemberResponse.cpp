/*
 * Defines the team member model and the table that names its roles.
 */
#include "api/team/MemberResponse.h"

namespace Velmo::BGameApi::Model {

const Velmo::Client::EnumTable<MemberResponse::RoleEnum>& DescribeEnum(MemberResponse::RoleEnum) {
  using enum MemberResponse::RoleEnum;
  // COLEADER is the one role whose name differs from its enumerator: "CO_LEADER".
  static const Velmo::Client::EnumTable<MemberResponse::RoleEnum> table(
      "RoleEnum", {{LEADER, "LEADER"}, {COLEADER, "CO_LEADER"}, {MEMBER, "MEMBER"}});
  return table;
}

VELMO_MODEL_DEFINITION(MemberResponse, VELMO_GAME_MEMBER_RESPONSE_MEMBERS)

}  // namespace Velmo::BGameApi::Model
