/*
 * Expands the user endpoint's operations under one identity setting that covers the whole list.
 */
#include "api/identity/auth/UserRestControllerApi.h"

namespace Velmo::BAuthServer::Api {

VELMO_ENDPOINT_DEFINITIONS(UserRestControllerApi, VELMO_AUTH_SERVER_USER_REST_CONTROLLER_OPERATIONS,
                           .identity = Identity::GameId)

}  // namespace Velmo::BAuthServer::Api
