#pragma once
#include <optional>
#include <string>

#include "api/client/model/Json.h"
#include "api/game/GameClient.h"

namespace Velmo::BGameApi::Api {

// Indexes ad events (POST "/v1/eventlog/index") and events of a named index (POST
// "/v1/eventlog/index/{indexName}"). Each event is a map written as one JSON object, its keys as
// given; the answer is any JSON value. Game-id header and bearer token from the configuration.
#define VELMO_GAME_EVENT_LOG_REST_CONTROLLER_OPERATIONS(X)                      \
  X(Velmo::Client::Json, IndexAdEvent, (Post, "/v1/eventlog/index"),            \
    (std::optional<Velmo::Client::JsonMap>, requestBody, Body.Required()))      \
  X(Velmo::Client::Json, IndexEvent, (Post, "/v1/eventlog/index/{indexName}"),  \
    (std::optional<std::string>, indexName, Path),                              \
    (std::optional<Velmo::Client::JsonMap>, requestBody, Body.Required()))
VELMO_ENDPOINT(EventLogRestControllerApi, VELMO_GAME_EVENT_LOG_REST_CONTROLLER_OPERATIONS);

}  // namespace Velmo::BGameApi::Api
