#include "api/events/externalevent/ExternalEventRestControllerApi.h"

namespace Velmo::BExternalEventApi::Api {

VELMO_OPERATION(ExternalEventRestControllerApi, FindExternalEvents, .verb = Verb::Get,
                .path = "/v1/events/{external-platform-name}",
                .parameters = {{"externalPlatformName", Place::Path, true, "external-platform-name"}},
                .identity = Identity::GameIdAndBearer);
// Storing is authorised by the Basic credentials alone: no key header, no bearer token.
VELMO_OPERATION(ExternalEventRestControllerApi, Save, .verb = Verb::Post,
                .path = "/v1/events/{external-platform-name}",
                .parameters = {{"externalPlatformName", Place::Path, true, "external-platform-name"},
                               {"externalEventRequest", Place::Body, true}},
                .contentTypes = {"application/json"}, .identity = Identity::Basic);
VELMO_ENDPOINT_DEFINITIONS(ExternalEventRestControllerApi, VELMO_EXTERNAL_EVENT_REST_CONTROLLER_OPERATIONS)

}  // namespace Velmo::BExternalEventApi::Api
