/*
 * Expands the certificate and realm operations with identity set to None.
 */
#include "api/identity/auth/CertControllerApi.h"

namespace Velmo::BAuthServer::Api {

VELMO_ENDPOINT_DEFINITIONS(CertControllerApi, VELMO_AUTH_SERVER_CERT_CONTROLLER_OPERATIONS, .identity = Identity::None)

}  // namespace Velmo::BAuthServer::Api
