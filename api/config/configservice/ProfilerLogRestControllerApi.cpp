#include "api/config/configservice/ProfilerLogRestControllerApi.h"

namespace Velmo::BConfigApi::Api {

VELMO_OPERATION(ProfilerLogRestControllerApi, Save, .verb = Verb::Post, .path = "/v1/profiler-log",
                .parameters = {{"profilerLog", Place::Body, true}}, .contentTypes = {"application/json"},
                .identity = Identity::GameIdAndBearer);
VELMO_ENDPOINT_DEFINITIONS(ProfilerLogRestControllerApi, VELMO_CONFIG_PROFILER_LOG_REST_CONTROLLER_OPERATIONS)

}  // namespace Velmo::BConfigApi::Api
