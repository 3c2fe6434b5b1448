#pragma once
#include <optional>
#include <string>

#include "api/events/level/LevelClient.h"
#include "api/events/level/ProgressLogRequest.h"
#include "api/events/level/ProgressLogWithoutAdIdsRequest.h"

namespace Velmo::BLevelApi::Api {

// The level-progress service: a won game's record goes to "/v2/progress", or to
// "/v2/progress/without-ad-ids" when advertising ids may not be sent, as JSON with the
// "X-GAME-ID" key header and the bearer token. The answer's text is handed back unparsed.
#define VELMO_LEVEL_PROGRESS_LOG_REST_CONTROLLER_V2_OPERATIONS(X)                                             \
  X(std::string, SubmitProgress, (Post, "/v2/progress"),                                                      \
    (std::optional<Model::ProgressLogRequest>, progressLogRequest, Body.Required()))                          \
  X(std::string, SubmitProgressWithoutAdIds, (Post, "/v2/progress/without-ad-ids"),                           \
    (std::optional<Model::ProgressLogWithoutAdIdsRequest>, progressLogWithoutAdIdsRequest, Body.Required()))
VELMO_ENDPOINT(ProgressLogRestControllerV2Api, VELMO_LEVEL_PROGRESS_LOG_REST_CONTROLLER_V2_OPERATIONS);

}  // namespace Velmo::BLevelApi::Api
