#pragma once
#include <vector>

#include "api/client/model/Json.h"
#include "api/client/model/Uuid.h"
#include "api/game/GameClient.h"
#include "api/team/TournamentReward.h"

namespace Velmo::BGameApi::Api {

// Team-tournament rewards of the calling member (known by the access token alone): claiming one and
// listing those it may claim. Game-id header and bearer token from the configuration.
#define VELMO_GAME_REWARD_REST_CONTROLLER_OPERATIONS(X)                                                              \
  X(void, ClaimReward, (Post, "/v1/team/tournaments/rewards/claim/{rewardId}"),                                      \
    (Velmo::Client::Uuid, rewardId, Path))                                                                           \
  X(std::vector<Model::TournamentReward>, GetEligibleRewardsForCurrentMember, (Get, "/v1/team/tournaments/rewards",  \
      ))
VELMO_ENDPOINT(RewardRestControllerApi, VELMO_GAME_REWARD_REST_CONTROLLER_OPERATIONS);

}  // namespace Velmo::BGameApi::Api
