#include "api/game/SessionRestControllerApi.h"

namespace Velmo::BGameApi::Api {

VELMO_OPERATION(SessionRestControllerApi, Create, .verb = Verb::Post, .path = "/v1/eventlog/session",
                .parameters = {{"sessionCreateRequest", Place::Body, true}}, .contentTypes = {"application/json"},
                .identity = Identity::GameIdAndBearer);
VELMO_OPERATION(SessionRestControllerApi, CreateWithoutAdIds, .verb = Verb::Post,
                .path = "/v1/eventlog/session/without-ad-ids",
                .parameters = {{"sessionCreateWithoutAdIdsRequest", Place::Body, true}},
                .contentTypes = {"application/json"}, .identity = Identity::GameIdAndBearer);
VELMO_ENDPOINT_DEFINITIONS(SessionRestControllerApi, VELMO_GAME_SESSION_REST_CONTROLLER_OPERATIONS)

}  // namespace Velmo::BGameApi::Api
