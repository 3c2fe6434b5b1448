/*
 * Ties the team type and region enums to their wire texts and defines the request body from the
 * header's member list.
 */
#include "api/team/TeamCreateRequest.h"

namespace Velmo::BGameApi::Model {

const Velmo::Client::EnumTable<TeamCreateRequest::TypeEnum>& DescribeEnum(TeamCreateRequest::TypeEnum) {
  using enum TeamCreateRequest::TypeEnum;
  static const Velmo::Client::EnumTable<TeamCreateRequest::TypeEnum> table("TypeEnum",
                                                                           {{PUBLIC, "PUBLIC"}, {PRIVATE, "PRIVATE"}});
  return table;
}

const Velmo::Client::EnumTable<TeamCreateRequest::RegionEnum>& DescribeEnum(TeamCreateRequest::RegionEnum) {
  // Numbers the shared texts from 0, so their order must match VELMO_REGION_ENUM_MEMBERS; a region
  // inserted in one alone shifts the later pairs.
  static const auto table = Velmo::Client::EnumTable<TeamCreateRequest::RegionEnum>::Numbered(
      "RegionEnum", 0, Velmo::Client::kRegionWireTexts);
  return table;
}

VELMO_MODEL_DEFINITION(TeamCreateRequest, VELMO_GAME_TEAM_CREATE_REQUEST_MEMBERS)

}  // namespace Velmo::BGameApi::Model
