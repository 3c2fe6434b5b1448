#pragma once
#include <optional>
#include <string>

#include "api/game/GameClient.h"
#include "api/game/SessionCreateRequest.h"
#include "api/game/SessionCreateWithoutAdIdsRequest.h"

namespace Velmo::BGameApi::Api {

// Opens an event-log session for the device, with advertising ids (POST "/v1/eventlog/session")
// or without them (POST "/v1/eventlog/session/without-ad-ids"). The answer is the new session id
// as the raw body text. Game-id header and bearer token from the configuration.
#define VELMO_GAME_SESSION_REST_CONTROLLER_OPERATIONS(X)                                                          \
  X(std::string, Create, (Post, "/v1/eventlog/session"),                                                          \
    (std::optional<Model::SessionCreateRequest>, sessionCreateRequest, Body.Required()))                          \
  X(std::string, CreateWithoutAdIds, (Post, "/v1/eventlog/session/without-ad-ids"),                               \
    (std::optional<Model::SessionCreateWithoutAdIdsRequest>, sessionCreateWithoutAdIdsRequest, Body.Required()))
VELMO_ENDPOINT(SessionRestControllerApi, VELMO_GAME_SESSION_REST_CONTROLLER_OPERATIONS);

}  // namespace Velmo::BGameApi::Api
