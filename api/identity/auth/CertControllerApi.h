#pragma once
#include <string>

#include "api/identity/auth/AuthServerClient.h"

namespace Velmo::BAuthServer::Api {

// The authorization server's certificate documents (GET "/certs" and GET
// "/realms/velmo/protocol/openid-connect/certs") and realm document (GET "/realms/velmo"), each
// returned as the body text exactly as it arrived. Sends neither the game id nor an access token.
#define VELMO_AUTH_SERVER_CERT_CONTROLLER_OPERATIONS(X)                                \
  X(std::string, Certificates, (Get, "/certs"))                                        \
  X(std::string, Certificates1, (Get, "/realms/velmo/protocol/openid-connect/certs"))  \
  X(std::string, Issuer, (Get, "/realms/velmo"))
VELMO_ENDPOINT(CertControllerApi, VELMO_AUTH_SERVER_CERT_CONTROLLER_OPERATIONS);

}  // namespace Velmo::BAuthServer::Api
