#include "api/identity/auth/TokenControllerApi.h"

namespace Velmo::BAuthServer::Api {

VELMO_OPERATION(TokenControllerApi, GrantToken, .verb = Verb::Post, .path = "/token",
                .parameters = {{"clientId", Place::Query, true}, {"deviceId", Place::Query, true}});
VELMO_OPERATION(TokenControllerApi, GrantToken1, .verb = Verb::Post,
                .path = "/realms/velmo/protocol/openid-connect/token",
                .parameters = {{"grantType", Place::Form, true, "grant_type"},
                               {"clientId", Place::Form, true, "client_id"}, {"username", Place::Form},
                               {"password", Place::Form},
                               {"refreshToken", Place::Form, false, "refresh_token"}},
                .contentTypes = {"application/x-www-form-urlencoded"});
VELMO_OPERATION(TokenControllerApi, GrantTokenByRefreshToken, .verb = Verb::Post, .path = "/token/refresh",
                .parameters = {{"refreshToken", Place::Query},
                               {"refreshToken2", Place::Query, false, "refresh_token"}});
VELMO_ENDPOINT_DEFINITIONS(TokenControllerApi, VELMO_AUTH_SERVER_TOKEN_CONTROLLER_OPERATIONS)

}  // namespace Velmo::BAuthServer::Api
