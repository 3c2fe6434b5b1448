#include "api/team/RewardRestControllerApi.h"

namespace Velmo::BGameApi::Api {

VELMO_OPERATION(RewardRestControllerApi, ClaimReward, .verb = Verb::Post,
                .path = "/v1/team/tournaments/rewards/claim/{rewardId}", .parameters = {{"rewardId", Place::Path}},
                .identity = Identity::GameIdAndBearer);
VELMO_OPERATION(RewardRestControllerApi, GetEligibleRewardsForCurrentMember, .verb = Verb::Get,
                .path = "/v1/team/tournaments/rewards", .identity = Identity::GameIdAndBearer);
VELMO_ENDPOINT_DEFINITIONS(RewardRestControllerApi, VELMO_GAME_REWARD_REST_CONTROLLER_OPERATIONS)

}  // namespace Velmo::BGameApi::Api
