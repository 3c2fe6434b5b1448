#include "api/config/configservice/BuildInfoRestControllerApi.h"

namespace Velmo::BConfigApi::Api {

VELMO_OPERATION(BuildInfoRestControllerApi, Get, .verb = Verb::Get, .path = "/v1/buildinfo/{info}",
                .parameters = {{"info", Place::Path, true}}, .identity = Identity::GameIdAndBearer);
VELMO_OPERATION(BuildInfoRestControllerApi, Save2, .verb = Verb::Post, .path = "/v1/buildinfo",
                .parameters = {{"buildInfo", Place::Body, true}}, .contentTypes = {"application/json"},
                .identity = Identity::GameIdAndBearer);
VELMO_OPERATION(BuildInfoRestControllerApi, Update, .verb = Verb::Put, .path = "/v1/buildinfo/{info}",
                .parameters = {{"info", Place::Path, true}, {"buildInfo", Place::Body, true}},
                .contentTypes = {"application/json"}, .identity = Identity::GameIdAndBearer);
VELMO_ENDPOINT_DEFINITIONS(BuildInfoRestControllerApi, VELMO_CONFIG_BUILD_INFO_REST_CONTROLLER_OPERATIONS)

}  // namespace Velmo::BConfigApi::Api
