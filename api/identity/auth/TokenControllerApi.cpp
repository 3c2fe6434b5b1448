#include "api/identity/auth/TokenControllerApi.h"

namespace Velmo::BAuthServer::Api {

namespace {
using Velmo::Client::ApiResponse;
using Velmo::Client::RequestOptions;
using Velmo::Client::Verb;
using Model::TokenResponse;

constexpr const char* kClass = "TokenControllerApi";
constexpr const char* kGrantTokenPath = "/token";
constexpr const char* kGrantToken1Path = "/realms/velmo/protocol/openid-connect/token";
constexpr const char* kRefreshPath = "/token/refresh";
}  // namespace

RequestOptions TokenControllerApi::GrantTokenOptions(const Text& clientId, const Text& deviceId) const {
  RequireParameter(clientId, "clientId", kClass, "GrantToken");
  RequireParameter(deviceId, "deviceId", kClass, "GrantToken");
  auto options = NewOptions({});
  AddQueryParameter(options, "clientId", clientId);
  AddQueryParameter(options, "deviceId", deviceId);
  return options;
}

RequestOptions TokenControllerApi::GrantToken1Options(const Text& grantType, const Text& clientId,
                                                      const Text& username, const Text& password,
                                                      const Text& refreshToken) const {
  RequireParameter(grantType, "grantType", kClass, "GrantToken1");
  RequireParameter(clientId, "clientId", kClass, "GrantToken1");
  auto options = NewOptions({"application/x-www-form-urlencoded"});
  options.FormParameters.Set("grant_type", *grantType);
  options.FormParameters.Set("client_id", *clientId);
  if (username) options.FormParameters.Set("username", *username);
  if (password) options.FormParameters.Set("password", *password);
  if (refreshToken) options.FormParameters.Set("refresh_token", *refreshToken);
  return options;
}

RequestOptions TokenControllerApi::GrantTokenByRefreshTokenOptions(const Text& refreshToken,
                                                                   const Text& refreshToken2) const {
  auto options = NewOptions({});
  AddQueryParameter(options, "refreshToken", refreshToken);
  AddQueryParameter(options, "refresh_token", refreshToken2);
  return options;
}

TokenResponse TokenControllerApi::GrantToken(Text clientId, Text deviceId) {
  return DataOf(GrantTokenWithHttpInfo(std::move(clientId), std::move(deviceId)), "GrantToken");
}

ApiResponse<TokenResponse> TokenControllerApi::GrantTokenWithHttpInfo(Text clientId, Text deviceId) {
  return Call<TokenResponse>(Verb::Post, "GrantToken", kGrantTokenPath, GrantTokenOptions(clientId, deviceId));
}

engine::Task<TokenResponse> TokenControllerApi::GrantTokenAsync(Text clientId, Text deviceId,
                                                                engine::CancellationToken token) {
  co_return DataOf(co_await GrantTokenWithHttpInfoAsync(std::move(clientId), std::move(deviceId), std::move(token)),
                   "GrantToken");
}

engine::Task<ApiResponse<TokenResponse>> TokenControllerApi::GrantTokenWithHttpInfoAsync(
    Text clientId, Text deviceId, engine::CancellationToken token) {
  co_return co_await CallAsync<TokenResponse>(Verb::Post, "GrantToken", kGrantTokenPath,
                                              GrantTokenOptions(clientId, deviceId), std::move(token));
}

TokenResponse TokenControllerApi::GrantToken1(Text grantType, Text clientId, Text username, Text password,
                                              Text refreshToken) {
  return DataOf(GrantToken1WithHttpInfo(std::move(grantType), std::move(clientId), std::move(username),
                                        std::move(password), std::move(refreshToken)),
                "GrantToken1");
}

ApiResponse<TokenResponse> TokenControllerApi::GrantToken1WithHttpInfo(Text grantType, Text clientId, Text username,
                                                                       Text password, Text refreshToken) {
  return Call<TokenResponse>(Verb::Post, "GrantToken1", kGrantToken1Path,
                             GrantToken1Options(grantType, clientId, username, password, refreshToken));
}

engine::Task<TokenResponse> TokenControllerApi::GrantToken1Async(Text grantType, Text clientId, Text username,
                                                                 Text password, Text refreshToken,
                                                                 engine::CancellationToken token) {
  co_return DataOf(co_await GrantToken1WithHttpInfoAsync(std::move(grantType), std::move(clientId),
                                                         std::move(username), std::move(password),
                                                         std::move(refreshToken), std::move(token)),
                   "GrantToken1");
}

engine::Task<ApiResponse<TokenResponse>> TokenControllerApi::GrantToken1WithHttpInfoAsync(
    Text grantType, Text clientId, Text username, Text password, Text refreshToken, engine::CancellationToken token) {
  co_return co_await CallAsync<TokenResponse>(Verb::Post, "GrantToken1", kGrantToken1Path,
                                              GrantToken1Options(grantType, clientId, username, password, refreshToken),
                                              std::move(token));
}

TokenResponse TokenControllerApi::GrantTokenByRefreshToken(Text refreshToken, Text refreshToken2) {
  return DataOf(GrantTokenByRefreshTokenWithHttpInfo(std::move(refreshToken), std::move(refreshToken2)),
                "GrantTokenByRefreshToken");
}

ApiResponse<TokenResponse> TokenControllerApi::GrantTokenByRefreshTokenWithHttpInfo(Text refreshToken,
                                                                                    Text refreshToken2) {
  return Call<TokenResponse>(Verb::Post, "GrantTokenByRefreshToken", kRefreshPath,
                             GrantTokenByRefreshTokenOptions(refreshToken, refreshToken2));
}

engine::Task<TokenResponse> TokenControllerApi::GrantTokenByRefreshTokenAsync(Text refreshToken, Text refreshToken2,
                                                                              engine::CancellationToken token) {
  co_return DataOf(co_await GrantTokenByRefreshTokenWithHttpInfoAsync(std::move(refreshToken), std::move(refreshToken2),
                                                                      std::move(token)),
                   "GrantTokenByRefreshToken");
}

engine::Task<ApiResponse<TokenResponse>> TokenControllerApi::GrantTokenByRefreshTokenWithHttpInfoAsync(
    Text refreshToken, Text refreshToken2, engine::CancellationToken token) {
  co_return co_await CallAsync<TokenResponse>(Verb::Post, "GrantTokenByRefreshToken", kRefreshPath,
                                              GrantTokenByRefreshTokenOptions(refreshToken, refreshToken2),
                                              std::move(token));
}

}  // namespace Velmo::BAuthServer::Api
