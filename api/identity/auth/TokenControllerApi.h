#pragma once
#include <optional>
#include <string>

#include "api/identity/auth/AuthServerClient.h"
#include "api/identity/auth/TokenResponse.h"
#include "platform/engine/Task.h"

namespace Velmo::BAuthServer::Api {

// Token pairs from the authorization server: by client and device id, by the realm's standard
// token request (form body), or in exchange for a refresh token. Sends neither the game id nor
// an access token, whatever the configuration holds.
class TokenControllerApi : public ::Velmo::BAuthServer::Client::ApiAccessor {
 public:
  using Text = std::optional<std::string>;
  using ApiAccessor::ApiAccessor;

  // POST "/token?clientId=..&deviceId=..", both required.
  Model::TokenResponse GrantToken(Text clientId, Text deviceId);
  Velmo::Client::ApiResponse<Model::TokenResponse> GrantTokenWithHttpInfo(Text clientId, Text deviceId);
  // POST "/realms/velmo/protocol/openid-connect/token" with a form body of grant_type and
  // client_id (required) and username, password, refresh_token when given.
  Model::TokenResponse GrantToken1(Text grantType, Text clientId, Text username = {}, Text password = {},
                                   Text refreshToken = {});
  Velmo::Client::ApiResponse<Model::TokenResponse> GrantToken1WithHttpInfo(Text grantType, Text clientId,
                                                                          Text username = {}, Text password = {},
                                                                          Text refreshToken = {});
  // POST "/token/refresh?refreshToken=..&refresh_token=..", each only when given. The server
  // takes the token in the query; the runtime masks query values in its own messages.
  Model::TokenResponse GrantTokenByRefreshToken(Text refreshToken = {}, Text refreshToken2 = {});
  Velmo::Client::ApiResponse<Model::TokenResponse> GrantTokenByRefreshTokenWithHttpInfo(Text refreshToken = {},
                                                                                       Text refreshToken2 = {});

  engine::Task<Model::TokenResponse> GrantTokenAsync(Text clientId, Text deviceId, engine::CancellationToken token = {});
  engine::Task<Velmo::Client::ApiResponse<Model::TokenResponse>> GrantTokenWithHttpInfoAsync(
      Text clientId, Text deviceId, engine::CancellationToken token = {});
  engine::Task<Model::TokenResponse> GrantToken1Async(Text grantType, Text clientId, Text username = {},
                                                      Text password = {}, Text refreshToken = {},
                                                      engine::CancellationToken token = {});
  engine::Task<Velmo::Client::ApiResponse<Model::TokenResponse>> GrantToken1WithHttpInfoAsync(
      Text grantType, Text clientId, Text username = {}, Text password = {}, Text refreshToken = {},
      engine::CancellationToken token = {});
  engine::Task<Model::TokenResponse> GrantTokenByRefreshTokenAsync(Text refreshToken = {}, Text refreshToken2 = {},
                                                                   engine::CancellationToken token = {});
  engine::Task<Velmo::Client::ApiResponse<Model::TokenResponse>> GrantTokenByRefreshTokenWithHttpInfoAsync(
      Text refreshToken = {}, Text refreshToken2 = {}, engine::CancellationToken token = {});

 private:
  Velmo::Client::RequestOptions GrantTokenOptions(const Text& clientId, const Text& deviceId) const;
  Velmo::Client::RequestOptions GrantToken1Options(const Text& grantType, const Text& clientId, const Text& username,
                                                   const Text& password, const Text& refreshToken) const;
  Velmo::Client::RequestOptions GrantTokenByRefreshTokenOptions(const Text& refreshToken,
                                                                const Text& refreshToken2) const;
};

}  // namespace Velmo::BAuthServer::Api
