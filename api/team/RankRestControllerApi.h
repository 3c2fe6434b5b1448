#pragma once
#include <optional>

#include "api/client/model/Uuid.h"
#include "api/game/GameClient.h"
#include "api/team/RankClaimResult.h"
#include "api/team/TeamRankInfoDTO.h"

namespace Velmo::BGameApi::Api {

// A team's weekly rank: claiming its rank reward and reading its standing. Game-id header and
// bearer token from the configuration.
#define VELMO_GAME_RANK_REST_CONTROLLER_OPERATIONS(X)                                                               \
  X(Model::RankClaimResult, ClaimReward1, (Post, "/v1/team/rank/{teamId}/claim"),                                   \
    (Velmo::Client::Uuid, teamId, Path))                                                                            \
  X(Model::TeamRankInfoDTO, GetTeamRankInfo, (Get, "/v1/team/rank/{teamId}"), (Velmo::Client::Uuid, teamId, Path))
VELMO_ENDPOINT(RankRestControllerApi, VELMO_GAME_RANK_REST_CONTROLLER_OPERATIONS);

}  // namespace Velmo::BGameApi::Api
