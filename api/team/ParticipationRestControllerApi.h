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
#define VELMO_GAME_PARTICIPATION_REST_CONTROLLER_OPERATIONS(X)                                    \
  X(Model::ParticipationResponse, CreateRequest, (Velmo::Client::Uuid, teamId))                   \
  X(std::vector<Model::ParticipationResponse>, GetPendingRequests, (Velmo::Client::Uuid, teamId)) \
  X(Model::ParticipationResponse, HandleRequest, (Velmo::Client::Uuid, requestId),                \
    (std::optional<std::string>, status))                                                         \
  X(void, KickMember, (Velmo::Client::Uuid, memberId), (std::optional<std::string>, reason))      \
  X(void, LeaveTeam)
VELMO_ENDPOINT(ParticipationRestControllerApi, VELMO_GAME_PARTICIPATION_REST_CONTROLLER_OPERATIONS);

}  // namespace Velmo::BGameApi::Api
