#pragma once
#include <optional>
#include <string>

#include "api/config/configservice/ConfigClient.h"
#include "api/config/configservice/ProfilerLog.h"

namespace Velmo::BConfigApi::Api {

// Uploads one profiler log as JSON with the game-id header and the bearer token of its
// configuration; the answer is the service's body as it came, never read as JSON.
#define VELMO_CONFIG_PROFILER_LOG_REST_CONTROLLER_OPERATIONS(X)         \
  X(std::string, Save, (Post, "/v1/profiler-log"),                      \
    (std::optional<Model::ProfilerLog>, profilerLog, Body.Required()))
VELMO_ENDPOINT(ProfilerLogRestControllerApi, VELMO_CONFIG_PROFILER_LOG_REST_CONTROLLER_OPERATIONS);

}  // namespace Velmo::BConfigApi::Api
