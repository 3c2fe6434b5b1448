#include "api/events/adevent/AdEventRestControllerApi.h"

namespace Velmo::BAdEventService::Api {

VELMO_OPERATION(AdEventRestControllerApi, Save, .verb = Verb::Post, .path = "/v1",
                .parameters = {{"adEvent", Place::Body, true}}, .contentTypes = {"application/json"},
                .identity = Identity::GameIdAndBearer);
VELMO_ENDPOINT_DEFINITIONS(AdEventRestControllerApi, VELMO_AD_EVENT_REST_CONTROLLER_OPERATIONS)

}  // namespace Velmo::BAdEventService::Api
