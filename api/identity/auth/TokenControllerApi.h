#pragma once
#include <optional>
#include <string>

#include "api/identity/auth/AuthServerClient.h"
#include "api/identity/auth/TokenResponse.h"
#include "platform/engine/Task.h"

namespace Velmo::BAuthServer::Api {

// Token pairs from the authorization server: by client and device id (POST "/token", both in the
// query), by the realm's standard token request (a form body of grant_type and client_id, then
// username, password and refresh_token when given), or in exchange for a refresh token (POST
// "/token/refresh", refreshToken and refresh_token in the query when given; the runtime masks
// query values in its own messages). Sends neither the game id nor an access token, whatever the
// configuration holds.
class ITokenControllerApiSync : public virtual Client::IApiAccessor {
 public:
  virtual std::optional<Model::TokenResponse> GrantToken(std::optional<std::string> clientId,
                                                         std::optional<std::string> deviceId) = 0;
  virtual Client::ApiResponse<Model::TokenResponse> GrantTokenWithHttpInfo(std::optional<std::string> clientId,
                                                                           std::optional<std::string> deviceId) = 0;
  virtual std::optional<Model::TokenResponse> GrantToken1(std::optional<std::string> grantType,
                                                          std::optional<std::string> clientId,
                                                          std::optional<std::string> username = {},
                                                          std::optional<std::string> password = {},
                                                          std::optional<std::string> refreshToken = {}) = 0;
  virtual Client::ApiResponse<Model::TokenResponse> GrantToken1WithHttpInfo(
      std::optional<std::string> grantType, std::optional<std::string> clientId,
      std::optional<std::string> username = {}, std::optional<std::string> password = {},
      std::optional<std::string> refreshToken = {}) = 0;
  virtual std::optional<Model::TokenResponse> GrantTokenByRefreshToken(
      std::optional<std::string> refreshToken = {}, std::optional<std::string> refreshToken2 = {}) = 0;
  virtual Client::ApiResponse<Model::TokenResponse> GrantTokenByRefreshTokenWithHttpInfo(
      std::optional<std::string> refreshToken = {}, std::optional<std::string> refreshToken2 = {}) = 0;
};

class ITokenControllerApiAsync : public virtual Client::IApiAccessor {
 public:
  virtual engine::Task<std::optional<Model::TokenResponse>> GrantTokenAsync(std::optional<std::string> clientId,
                                                                            std::optional<std::string> deviceId,
                                                                            engine::CancellationToken token = {}) = 0;
  virtual engine::Task<Client::ApiResponse<Model::TokenResponse>> GrantTokenWithHttpInfoAsync(
      std::optional<std::string> clientId, std::optional<std::string> deviceId,
      engine::CancellationToken token = {}) = 0;
  virtual engine::Task<std::optional<Model::TokenResponse>> GrantToken1Async(
      std::optional<std::string> grantType, std::optional<std::string> clientId,
      std::optional<std::string> username = {}, std::optional<std::string> password = {},
      std::optional<std::string> refreshToken = {}, engine::CancellationToken token = {}) = 0;
  virtual engine::Task<Client::ApiResponse<Model::TokenResponse>> GrantToken1WithHttpInfoAsync(
      std::optional<std::string> grantType, std::optional<std::string> clientId,
      std::optional<std::string> username = {}, std::optional<std::string> password = {},
      std::optional<std::string> refreshToken = {}, engine::CancellationToken token = {}) = 0;
  virtual engine::Task<std::optional<Model::TokenResponse>> GrantTokenByRefreshTokenAsync(
      std::optional<std::string> refreshToken = {}, std::optional<std::string> refreshToken2 = {},
      engine::CancellationToken token = {}) = 0;
  virtual engine::Task<Client::ApiResponse<Model::TokenResponse>> GrantTokenByRefreshTokenWithHttpInfoAsync(
      std::optional<std::string> refreshToken = {}, std::optional<std::string> refreshToken2 = {},
      engine::CancellationToken token = {}) = 0;
};

class ITokenControllerApi : public ITokenControllerApiSync, public ITokenControllerApiAsync {};

class TokenControllerApi : public Client::ApiAccessor, public ITokenControllerApi {
 public:
  using ApiAccessor::ApiAccessor;

  std::optional<Model::TokenResponse> GrantToken(std::optional<std::string> clientId,
                                                 std::optional<std::string> deviceId) override;
  Client::ApiResponse<Model::TokenResponse> GrantTokenWithHttpInfo(std::optional<std::string> clientId,
                                                                   std::optional<std::string> deviceId) override;
  std::optional<Model::TokenResponse> GrantToken1(std::optional<std::string> grantType,
                                                  std::optional<std::string> clientId,
                                                  std::optional<std::string> username = {},
                                                  std::optional<std::string> password = {},
                                                  std::optional<std::string> refreshToken = {}) override;
  Client::ApiResponse<Model::TokenResponse> GrantToken1WithHttpInfo(
      std::optional<std::string> grantType, std::optional<std::string> clientId,
      std::optional<std::string> username = {}, std::optional<std::string> password = {},
      std::optional<std::string> refreshToken = {}) override;
  std::optional<Model::TokenResponse> GrantTokenByRefreshToken(std::optional<std::string> refreshToken = {},
                                                               std::optional<std::string> refreshToken2 = {}) override;
  Client::ApiResponse<Model::TokenResponse> GrantTokenByRefreshTokenWithHttpInfo(
      std::optional<std::string> refreshToken = {}, std::optional<std::string> refreshToken2 = {}) override;

  engine::Task<std::optional<Model::TokenResponse>> GrantTokenAsync(std::optional<std::string> clientId,
                                                                    std::optional<std::string> deviceId,
                                                                    engine::CancellationToken token = {}) override;
  engine::Task<Client::ApiResponse<Model::TokenResponse>> GrantTokenWithHttpInfoAsync(
      std::optional<std::string> clientId, std::optional<std::string> deviceId,
      engine::CancellationToken token = {}) override;
  engine::Task<std::optional<Model::TokenResponse>> GrantToken1Async(std::optional<std::string> grantType,
                                                                     std::optional<std::string> clientId,
                                                                     std::optional<std::string> username = {},
                                                                     std::optional<std::string> password = {},
                                                                     std::optional<std::string> refreshToken = {},
                                                                     engine::CancellationToken token = {}) override;
  engine::Task<Client::ApiResponse<Model::TokenResponse>> GrantToken1WithHttpInfoAsync(
      std::optional<std::string> grantType, std::optional<std::string> clientId,
      std::optional<std::string> username = {}, std::optional<std::string> password = {},
      std::optional<std::string> refreshToken = {}, engine::CancellationToken token = {}) override;
  engine::Task<std::optional<Model::TokenResponse>> GrantTokenByRefreshTokenAsync(
      std::optional<std::string> refreshToken = {}, std::optional<std::string> refreshToken2 = {},
      engine::CancellationToken token = {}) override;
  engine::Task<Client::ApiResponse<Model::TokenResponse>> GrantTokenByRefreshTokenWithHttpInfoAsync(
      std::optional<std::string> refreshToken = {}, std::optional<std::string> refreshToken2 = {},
      engine::CancellationToken token = {}) override;
};

}  // namespace Velmo::BAuthServer::Api
