#pragma once
#include <optional>
#include <string>

#include "api/events/adevent/AdEvent.h"
#include "api/events/adevent/AdEventClient.h"

namespace Velmo::BAdEventService::Api {

// The ad-event service: Save posts one AdEvent as JSON to "/v1" under the base path (by default
// the general API address followed by "/ad-events"), with the "X-GAME-ID" key header and the
// bearer token. The answer's text is handed back unparsed.
#define VELMO_AD_EVENT_REST_CONTROLLER_OPERATIONS(X)                                              \
  X(std::string, Save, (Post, "/v1"), (std::optional<Model::AdEvent>, adEvent, Body.Required()))
VELMO_ENDPOINT(AdEventRestControllerApi, VELMO_AD_EVENT_REST_CONTROLLER_OPERATIONS);

}  // namespace Velmo::BAdEventService::Api
