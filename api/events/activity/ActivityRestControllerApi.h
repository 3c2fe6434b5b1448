#pragma once
#include <optional>
#include <string>

#include "api/events/activity/ActivityClient.h"

namespace Velmo::BActivityApi::Api {

// The activity service. Every value travels in the query string of a POST without a body, and
// the answer's text is handed back unparsed. Create and Save use the "/v1.0.8/" paths, Create1
// and Save1 the "/v2/" ones; otherwise the two versions send the same request. Every parameter
// is required (an empty text counts as given).
#define VELMO_ACTIVITY_REST_CONTROLLER_OPERATIONS(X)                                                                 \
  X(std::string, Create, (Post, "/v1.0.8/activities"), (std::optional<std::string>, name, Query.Required()),         \
    (std::optional<std::string>, data, Query.Required()))                                                            \
  X(std::string, Create1, (Post, "/v2/activities"), (std::optional<std::string>, name, Query.Required()),            \
    (std::optional<std::string>, data, Query.Required()))                                                            \
  X(std::string, Save, (Post, "/v1.0.8/activities/save"), (std::optional<std::string>, deviceId, Query.Required()),  \
    (std::optional<std::string>, name, Query.Required()), (std::optional<std::string>, data, Query.Required()))      \
  X(std::string, Save1, (Post, "/v2/activities/save"), (std::optional<std::string>, deviceId, Query.Required()),     \
    (std::optional<std::string>, name, Query.Required()), (std::optional<std::string>, data, Query.Required()))
VELMO_ENDPOINT(ActivityRestControllerApi, VELMO_ACTIVITY_REST_CONTROLLER_OPERATIONS);

}  // namespace Velmo::BActivityApi::Api
