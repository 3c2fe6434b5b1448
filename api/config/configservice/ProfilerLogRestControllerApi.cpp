/*
 * Defines the profiler-log upload from the operation list that declares it in the header.
 */
#include "api/config/configservice/ProfilerLogRestControllerApi.h"

namespace Velmo::BConfigApi::Api {

VELMO_ENDPOINT_DEFINITIONS(ProfilerLogRestControllerApi, VELMO_CONFIG_PROFILER_LOG_REST_CONTROLLER_OPERATIONS)

}  // namespace Velmo::BConfigApi::Api
