#pragma once
#include <optional>
#include <string>

#include "api/identity/auth/AuthServerClient.h"
#include "api/identity/auth/TokenResponse.h"

namespace Velmo::BAuthServer::Api {

// Token pairs from the authorization server: by client and device id (POST "/token", both in the
// query), by the realm's standard token request (a form body of grant_type and client_id, then
// username, password and refresh_token when given), or in exchange for a refresh token (POST
// "/token/refresh", refreshToken and refresh_token in the query when given; the runtime masks
// query values in its own messages). Sends neither the game id nor an access token, whatever the
// configuration holds.
#define VELMO_AUTH_SERVER_TOKEN_CONTROLLER_OPERATIONS(X)                                                              \
  X(Model::TokenResponse, GrantToken, (std::optional<std::string>, clientId), (std::optional<std::string>, deviceId)) \
  X(Model::TokenResponse, GrantToken1, (std::optional<std::string>, grantType),                                       \
    (std::optional<std::string>, clientId), (std::optional<std::string>, username, {}),                               \
    (std::optional<std::string>, password, {}), (std::optional<std::string>, refreshToken, {}))                       \
  X(Model::TokenResponse, GrantTokenByRefreshToken, (std::optional<std::string>, refreshToken, {}),                   \
    (std::optional<std::string>, refreshToken2, {}))
VELMO_ENDPOINT(TokenControllerApi, VELMO_AUTH_SERVER_TOKEN_CONTROLLER_OPERATIONS);

}  // namespace Velmo::BAuthServer::Api
