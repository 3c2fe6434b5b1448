/*
 * Expands the out-of-line model code of TokenResponse from its header's member list.
 */
#include "api/identity/auth/TokenResponse.h"

namespace Velmo::BAuthServer::Model {

VELMO_MODEL_DEFINITION(TokenResponse, VELMO_AUTH_TOKEN_RESPONSE_MEMBERS)

}  // namespace Velmo::BAuthServer::Model
