/*
 * Defines the ad-event upload from the operation list in its header.
 */
#include "api/events/adevent/AdEventRestControllerApi.h"

namespace Velmo::BAdEventService::Api {

VELMO_ENDPOINT_DEFINITIONS(AdEventRestControllerApi, VELMO_AD_EVENT_REST_CONTROLLER_OPERATIONS)

}  // namespace Velmo::BAdEventService::Api
