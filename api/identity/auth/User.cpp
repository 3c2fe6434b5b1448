/*
 * Expands the out-of-line model code of User from its header's member list.
 */
#include "api/identity/auth/User.h"

namespace Velmo::BAuthServer::Model {

VELMO_MODEL_DEFINITION(User, VELMO_AUTH_USER_MEMBERS)

}  // namespace Velmo::BAuthServer::Model
