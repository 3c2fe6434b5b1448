/*
 * Defines the activity operations of both path versions from the header's list.
 */
#include "api/events/activity/ActivityRestControllerApi.h"

namespace Velmo::BActivityApi::Api {

VELMO_ENDPOINT_DEFINITIONS(ActivityRestControllerApi, VELMO_ACTIVITY_REST_CONTROLLER_OPERATIONS)

}  // namespace Velmo::BActivityApi::Api
