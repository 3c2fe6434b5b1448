#include "api/team/RankRestControllerApi.h"

namespace Velmo::BGameApi::Api {

VELMO_OPERATION(RankRestControllerApi, ClaimReward1, .verb = Verb::Post, .path = "/v1/team/rank/{teamId}/claim",
                .parameters = {{"teamId", Place::Path}}, .identity = Identity::GameIdAndBearer);
VELMO_OPERATION(RankRestControllerApi, GetTeamRankInfo, .verb = Verb::Get, .path = "/v1/team/rank/{teamId}",
                .parameters = {{"teamId", Place::Path}}, .identity = Identity::GameIdAndBearer);
VELMO_ENDPOINT_DEFINITIONS(RankRestControllerApi, VELMO_GAME_RANK_REST_CONTROLLER_OPERATIONS)

}  // namespace Velmo::BGameApi::Api
