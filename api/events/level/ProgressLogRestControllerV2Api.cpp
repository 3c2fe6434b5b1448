#include "api/events/level/ProgressLogRestControllerV2Api.h"

namespace Velmo::BLevelApi::Api {

VELMO_OPERATION(ProgressLogRestControllerV2Api, SubmitProgress, .verb = Verb::Post, .path = "/v2/progress",
                .parameters = {{"progressLogRequest", Place::Body, true}}, .contentTypes = {"application/json"},
                .identity = Identity::GameIdAndBearer);
VELMO_OPERATION(ProgressLogRestControllerV2Api, SubmitProgressWithoutAdIds, .verb = Verb::Post,
                .path = "/v2/progress/without-ad-ids",
                .parameters = {{"progressLogWithoutAdIdsRequest", Place::Body, true}},
                .contentTypes = {"application/json"}, .identity = Identity::GameIdAndBearer);
VELMO_ENDPOINT_DEFINITIONS(ProgressLogRestControllerV2Api, VELMO_LEVEL_PROGRESS_LOG_REST_CONTROLLER_V2_OPERATIONS)

}  // namespace Velmo::BLevelApi::Api
