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
#define VELMO_AUTH_SERVER_TOKEN_CONTROLLER_OPERATIONS(X)                                                           \
  X(Model::TokenResponse, GrantToken, (Post, "/token"), (std::optional<std::string>, clientId, Query.Required()),  \
    (std::optional<std::string>, deviceId, Query.Required()))                                                      \
  X(Model::TokenResponse, GrantToken1, (Post, "/realms/velmo/protocol/openid-connect/token",                       \
      .contentTypes = {"application/x-www-form-urlencoded"}),                                                      \
    (std::optional<std::string>, grantType, Form.Required().As("grant_type")),                                     \
    (std::optional<std::string>, clientId, Form.Required().As("client_id")),                                       \
    (std::optional<std::string>, username, Form, {}), (std::optional<std::string>, password, Form, {}),            \
    (std::optional<std::string>, refreshToken, Form.As("refresh_token"), {}))                                      \
  X(Model::TokenResponse, GrantTokenByRefreshToken, (Post, "/token/refresh"),                                      \
    (std::optional<std::string>, refreshToken, Query, {}),                                                         \
    (std::optional<std::string>, refreshToken2, Query.As("refresh_token"), {}))
VELMO_ENDPOINT(TokenControllerApi, VELMO_AUTH_SERVER_TOKEN_CONTROLLER_OPERATIONS);

}  // namespace Velmo::BAuthServer::Api
