/*
 * Compiles the level-progress endpoint's operations from the operation list in its header.
 */
#include "api/events/level/ProgressLogRestControllerV2Api.h"

namespace Velmo::BLevelApi::Api {

VELMO_ENDPOINT_DEFINITIONS(ProgressLogRestControllerV2Api, VELMO_LEVEL_PROGRESS_LOG_REST_CONTROLLER_V2_OPERATIONS)

}  // namespace Velmo::BLevelApi::Api
