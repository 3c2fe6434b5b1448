/*
 * Expands the link and is-linked operations, leaving the identity setting unspecified.
 */
#include "api/identity/auth/SocialLoginRestControllerApi.h"

namespace Velmo::BAuthServer::Api {

VELMO_ENDPOINT_DEFINITIONS(SocialLoginRestControllerApi, VELMO_AUTH_SERVER_SOCIAL_LOGIN_REST_CONTROLLER_OPERATIONS)

}  // namespace Velmo::BAuthServer::Api
