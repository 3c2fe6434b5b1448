#include "api/game/EventLogRestControllerApi.h"

namespace Velmo::BGameApi::Api {

VELMO_OPERATION(EventLogRestControllerApi, IndexAdEvent, .verb = Verb::Post, .path = "/v1/eventlog/index",
                .parameters = {{"requestBody", Place::Body, true}}, .contentTypes = {"application/json"},
                .identity = Identity::GameIdAndBearer);
VELMO_OPERATION(EventLogRestControllerApi, IndexEvent, .verb = Verb::Post, .path = "/v1/eventlog/index/{indexName}",
                .parameters = {{"indexName", Place::Path, true}, {"requestBody", Place::Body, true}},
                .contentTypes = {"application/json"}, .identity = Identity::GameIdAndBearer);
VELMO_ENDPOINT_DEFINITIONS(EventLogRestControllerApi, VELMO_GAME_EVENT_LOG_REST_CONTROLLER_OPERATIONS)

}  // namespace Velmo::BGameApi::Api
