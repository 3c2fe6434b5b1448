#pragma once
#include <optional>
#include <string>

#include "api/events/activity/ActivityClient.h"

namespace Velmo::BActivityApi::Api {

// The activity service. Every value travels in the query string of a POST without a body, and
// the answer's text is handed back unparsed. Create and Save use the "/v1.0.8/" paths, Create1
// and Save1 the "/v2/" ones; otherwise the two versions send the same request. Every parameter
// is required (an empty text counts as given).
#define VELMO_ACTIVITY_REST_CONTROLLER_OPERATIONS(X)                                                \
  X(std::string, Create, (std::optional<std::string>, name), (std::optional<std::string>, data))    \
  X(std::string, Create1, (std::optional<std::string>, name), (std::optional<std::string>, data))   \
  X(std::string, Save, (std::optional<std::string>, deviceId), (std::optional<std::string>, name),  \
    (std::optional<std::string>, data))                                                             \
  X(std::string, Save1, (std::optional<std::string>, deviceId), (std::optional<std::string>, name), \
    (std::optional<std::string>, data))
VELMO_ENDPOINT(ActivityRestControllerApi, VELMO_ACTIVITY_REST_CONTROLLER_OPERATIONS);

}  // namespace Velmo::BActivityApi::Api
