/*
 * Ties the team type and region enums to their wire texts and defines the team record from the
 * header's member list.
 */
#include "api/team/TeamResponse.h"

namespace Velmo::BGameApi::Model {

const Velmo::Client::EnumTable<TeamResponse::TypeEnum>& DescribeEnum(TeamResponse::TypeEnum) {
  using enum TeamResponse::TypeEnum;
  static const Velmo::Client::EnumTable<TeamResponse::TypeEnum> table("TypeEnum",
                                                                      {{PUBLIC, "PUBLIC"}, {PRIVATE, "PRIVATE"}});
  return table;
}

const Velmo::Client::EnumTable<TeamResponse::RegionEnum>& DescribeEnum(TeamResponse::RegionEnum) {
  // TeamCreateRequest and Tournament have their own RegionEnum, but their tables read the same
  // kRegionWireTexts, so a changed text reaches them too.
  static const auto table =
      Velmo::Client::EnumTable<TeamResponse::RegionEnum>::Numbered("RegionEnum", 0, Velmo::Client::kRegionWireTexts);
  return table;
}

VELMO_MODEL_DEFINITION(TeamResponse, VELMO_GAME_TEAM_RESPONSE_MEMBERS)

}  // namespace Velmo::BGameApi::Model
