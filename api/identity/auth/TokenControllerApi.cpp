/*
 * Expands the three token operations with identity None, since they are what obtains tokens.
 */
#include "api/identity/auth/TokenControllerApi.h"

namespace Velmo::BAuthServer::Api {

VELMO_ENDPOINT_DEFINITIONS(TokenControllerApi, VELMO_AUTH_SERVER_TOKEN_CONTROLLER_OPERATIONS,
                           .identity = Identity::None)

}  // namespace Velmo::BAuthServer::Api
