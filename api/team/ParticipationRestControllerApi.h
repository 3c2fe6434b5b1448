#pragma once
#include <optional>
#include <string>
#include <vector>

#include "api/client/model/Json.h"
#include "api/client/model/Uuid.h"
#include "api/game/GameClient.h"
#include "api/team/ParticipationResponse.h"

namespace Velmo::BGameApi::Api {

// Team membership: asking to join a team, a team's pending join requests, deciding one, removing a
// member (by member id) and leaving one's team. No operation sends a body. Game-id header and
// bearer token from the configuration.
#define VELMO_GAME_PARTICIPATION_REST_CONTROLLER_OPERATIONS(X)                                                        \
  X(Model::ParticipationResponse, CreateRequest, (Post, "/v1/team/participation/{teamId}/join"),                      \
    (Velmo::Client::Uuid, teamId, Path))                                                                              \
  X(std::vector<Model::ParticipationResponse>, GetPendingRequests, (Get, "/v1/team/participation/{teamId}/requests",  \
      ), (Velmo::Client::Uuid, teamId, Path))                                                                         \
  X(Model::ParticipationResponse, HandleRequest, (Post, "/v1/team/participation/{requestId}/handle"),                 \
    (Velmo::Client::Uuid, requestId, Path), (std::optional<std::string>, status, Query.Required()))                   \
  X(void, KickMember, (Post, "/v1/team/participation/kick"), (Velmo::Client::Uuid, memberId, Query),                  \
    (std::optional<std::string>, reason, Query.Required()))                                                           \
  X(void, LeaveTeam, (Post, "/v1/team/participation/leave"))
VELMO_ENDPOINT(ParticipationRestControllerApi, VELMO_GAME_PARTICIPATION_REST_CONTROLLER_OPERATIONS);

}  // namespace Velmo::BGameApi::Api
