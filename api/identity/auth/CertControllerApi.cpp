#include "api/identity/auth/CertControllerApi.h"

namespace Velmo::BAuthServer::Api {

VELMO_OPERATION(CertControllerApi, Certificates, .verb = Verb::Get, .path = "/certs");
VELMO_OPERATION(CertControllerApi, Certificates1, .verb = Verb::Get,
                .path = "/realms/velmo/protocol/openid-connect/certs");
VELMO_OPERATION(CertControllerApi, Issuer, .verb = Verb::Get, .path = "/realms/velmo");
VELMO_ENDPOINT_DEFINITIONS(CertControllerApi, VELMO_AUTH_SERVER_CERT_CONTROLLER_OPERATIONS)

}  // namespace Velmo::BAuthServer::Api
