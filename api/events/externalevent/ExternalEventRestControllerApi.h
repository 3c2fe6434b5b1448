#pragma once
#include <optional>
#include <string>
#include <vector>

#include "api/events/externalevent/ExternalEventClient.h"
#include "api/events/externalevent/ExternalEventRequest.h"
#include "api/events/externalevent/ExternalEventResponse.h"
#include "api/events/externalevent/StatusResponse.h"

namespace Velmo::BExternalEventApi::Api {

// The external-event service, one resource per external platform at
// "/v1/events/{external-platform-name}" (the name escaped into one path segment).
// FindExternalEvents (GET) lists the platform's stored events, authorised with the "X-GAME-ID"
// key header and the bearer token. Save (POST, JSON body) stores one event, authorised with HTTP
// Basic credentials from the configuration's Username and Password only: it never sends the
// game-id header or the bearer token. Answers are decoded as JSON (an undecodable one raises
// ApiException 500).
#define VELMO_EXTERNAL_EVENT_REST_CONTROLLER_OPERATIONS(X)                                                        \
  X(std::vector<Model::ExternalEventResponse>, FindExternalEvents, (Get, "/v1/events/{external-platform-name}"),  \
    (std::optional<std::string>, externalPlatformName, Path.As("external-platform-name")))                        \
  X(Model::StatusResponse, Save, (Post, "/v1/events/{external-platform-name}", .identity = Identity::Basic),      \
    (std::optional<std::string>, externalPlatformName, Path.As("external-platform-name")),                        \
    (std::optional<Model::ExternalEventRequest>, externalEventRequest, Body.Required()))
VELMO_ENDPOINT(ExternalEventRestControllerApi, VELMO_EXTERNAL_EVENT_REST_CONTROLLER_OPERATIONS);

}  // namespace Velmo::BExternalEventApi::Api
