#include "api/team/HelpRestControllerApi.h"

namespace Velmo::BGameApi::Api {

VELMO_OPERATION(HelpRestControllerApi, CreateHelpRequest, .verb = Verb::Post, .path = "/v1/team/help/request",
                .parameters = {{"amount", Place::Query}, {"type", Place::Query, true}},
                .identity = Identity::GameIdAndBearer);
VELMO_OPERATION(HelpRestControllerApi, GetAllActiveRequestsByTeam, .verb = Verb::Get,
                .path = "/v1/team/help/{teamId}/requests", .parameters = {{"teamId", Place::Path}},
                .identity = Identity::GameIdAndBearer);
VELMO_OPERATION(HelpRestControllerApi, GetWeeklyHelpResponseCount, .verb = Verb::Get,
                .path = "/v1/team/help/{teamId}/count",
                .parameters = {{"teamId", Place::Path}, {"userId", Place::Query}},
                .identity = Identity::GameIdAndBearer);
VELMO_OPERATION(HelpRestControllerApi, ResponseToRequest, .verb = Verb::Post,
                .path = "/v1/team/help/{requestId}/response", .parameters = {{"requestId", Place::Path}},
                .identity = Identity::GameIdAndBearer);
VELMO_ENDPOINT_DEFINITIONS(HelpRestControllerApi, VELMO_GAME_HELP_REST_CONTROLLER_OPERATIONS)

}  // namespace Velmo::BGameApi::Api
