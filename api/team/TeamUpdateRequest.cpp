/*
 * Gives the team types their wire texts and defines the update body from the header's member list.
 */
#include "api/team/TeamUpdateRequest.h"

namespace Velmo::BGameApi::Model {

// Keyed by the plain enum although the member is a std::optional: the table has no entry for an
// unset type.
const Velmo::Client::EnumTable<TeamUpdateRequest::TypeEnum>& DescribeEnum(TeamUpdateRequest::TypeEnum) {
  using enum TeamUpdateRequest::TypeEnum;
  static const Velmo::Client::EnumTable<TeamUpdateRequest::TypeEnum> table("TypeEnum",
                                                                           {{PUBLIC, "PUBLIC"}, {PRIVATE, "PRIVATE"}});
  return table;
}

VELMO_MODEL_DEFINITION(TeamUpdateRequest, VELMO_GAME_TEAM_UPDATE_REQUEST_MEMBERS)

}  // namespace Velmo::BGameApi::Model
