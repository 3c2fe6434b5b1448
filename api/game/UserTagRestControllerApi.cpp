#include "api/game/UserTagRestControllerApi.h"

namespace Velmo::BGameApi::Api {

VELMO_OPERATION(UserTagRestControllerApi, Get, .verb = Verb::Get, .path = "/v1/user-tags",
                .identity = Identity::GameIdAndBearer);
VELMO_OPERATION(UserTagRestControllerApi, Save, .verb = Verb::Post, .path = "/v1/user-tags",
                .parameters = {{"tag", Place::Query}, {"company", Place::Query}},
                .identity = Identity::GameIdAndBearer);
VELMO_ENDPOINT_DEFINITIONS(UserTagRestControllerApi, VELMO_GAME_USER_TAG_REST_CONTROLLER_OPERATIONS)

}  // namespace Velmo::BGameApi::Api
