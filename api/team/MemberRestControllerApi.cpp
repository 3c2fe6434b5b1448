#include "api/team/MemberRestControllerApi.h"

namespace Velmo::BGameApi::Api {

VELMO_OPERATION(MemberRestControllerApi, ChangeRole, .verb = Verb::Post, .path = "/v1/team/members/{memberId}/role",
                .parameters = {{"memberId", Place::Path}, {"role", Place::Query, true}},
                .identity = Identity::GameIdAndBearer);
VELMO_OPERATION(MemberRestControllerApi, GetMemberList, .verb = Verb::Get, .path = "/v1/team/members/{teamId}/list",
                .parameters = {{"teamId", Place::Path}}, .identity = Identity::GameIdAndBearer);
VELMO_ENDPOINT_DEFINITIONS(MemberRestControllerApi, VELMO_GAME_MEMBER_REST_CONTROLLER_OPERATIONS)

}  // namespace Velmo::BGameApi::Api
