/*
 * Generates the build-information endpoint's definitions from the operation list in its header.
 */
#include "api/config/configservice/BuildInfoRestControllerApi.h"

namespace Velmo::BConfigApi::Api {

VELMO_ENDPOINT_DEFINITIONS(BuildInfoRestControllerApi, VELMO_CONFIG_BUILD_INFO_REST_CONTROLLER_OPERATIONS)

}  // namespace Velmo::BConfigApi::Api
