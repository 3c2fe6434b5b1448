#include "api/events/activity/ActivityRestControllerApi.h"

namespace Velmo::BActivityApi::Api {

VELMO_OPERATION(ActivityRestControllerApi, Create, .verb = Verb::Post, .path = "/v1.0.8/activities",
                .parameters = {{"name", Place::Query, true}, {"data", Place::Query, true}},
                .identity = Identity::GameIdAndBearer);
VELMO_OPERATION(ActivityRestControllerApi, Create1, .verb = Verb::Post, .path = "/v2/activities",
                .parameters = {{"name", Place::Query, true}, {"data", Place::Query, true}},
                .identity = Identity::GameIdAndBearer);
VELMO_OPERATION(ActivityRestControllerApi, Save, .verb = Verb::Post, .path = "/v1.0.8/activities/save",
                .parameters = {{"deviceId", Place::Query, true}, {"name", Place::Query, true},
                               {"data", Place::Query, true}},
                .identity = Identity::GameIdAndBearer);
VELMO_OPERATION(ActivityRestControllerApi, Save1, .verb = Verb::Post, .path = "/v2/activities/save",
                .parameters = {{"deviceId", Place::Query, true}, {"name", Place::Query, true},
                               {"data", Place::Query, true}},
                .identity = Identity::GameIdAndBearer);
VELMO_ENDPOINT_DEFINITIONS(ActivityRestControllerApi, VELMO_ACTIVITY_REST_CONTROLLER_OPERATIONS)

}  // namespace Velmo::BActivityApi::Api
