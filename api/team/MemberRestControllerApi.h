#pragma once
#include <optional>
#include <string>
#include <vector>

#include "api/client/model/Json.h"
#include "api/client/model/Uuid.h"
#include "api/game/GameClient.h"
#include "api/team/MemberResponse.h"

namespace Velmo::BGameApi::Api {

// A team's members: changing a member's role (the member id in the path, the role text in the
// query) and the member list. Game-id header and bearer token from the configuration.
#define VELMO_GAME_MEMBER_REST_CONTROLLER_OPERATIONS(X)                                                   \
  X(void, ChangeRole, (Post, "/v1/team/members/{memberId}/role"), (Velmo::Client::Uuid, memberId, Path),  \
    (std::optional<std::string>, role, Query.Required()))                                                 \
  X(std::vector<Model::MemberResponse>, GetMemberList, (Get, "/v1/team/members/{teamId}/list"),           \
    (Velmo::Client::Uuid, teamId, Path))
VELMO_ENDPOINT(MemberRestControllerApi, VELMO_GAME_MEMBER_REST_CONTROLLER_OPERATIONS);

}  // namespace Velmo::BGameApi::Api
