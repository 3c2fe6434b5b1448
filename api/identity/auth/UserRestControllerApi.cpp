#include "api/identity/auth/UserRestControllerApi.h"

namespace Velmo::BAuthServer::Api {

VELMO_OPERATION(UserRestControllerApi, Create, .verb = Verb::Post, .path = "/v1/users/anonymous",
                .parameters = {{"userRegistrationRequest", Place::Body, true}}, .contentTypes = {"application/json"},
                .identity = Identity::GameId);
VELMO_OPERATION(UserRestControllerApi, CreateByDeviceId, .verb = Verb::Post, .path = "/v1/users",
                .parameters = {{"userRegistrationRequest", Place::Body, true}}, .contentTypes = {"application/json"},
                .identity = Identity::GameId);
VELMO_OPERATION(UserRestControllerApi, CreateByDeviceIdWithoutAdIds, .verb = Verb::Post,
                .path = "/v1/users/without-ad-ids",
                .parameters = {{"userRegistrationWithoutAdIdsRequest", Place::Body, true}},
                .contentTypes = {"application/json"}, .identity = Identity::GameId);
VELMO_ENDPOINT_DEFINITIONS(UserRestControllerApi, VELMO_AUTH_SERVER_USER_REST_CONTROLLER_OPERATIONS)

}  // namespace Velmo::BAuthServer::Api
