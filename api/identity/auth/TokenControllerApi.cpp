#include "api/identity/auth/TokenControllerApi.h"

namespace Velmo::BAuthServer::Api {
using Model::TokenResponse;
using Velmo::Client::Place;
using Velmo::Client::Verb;

namespace {
using Text = std::optional<std::string>;

const Velmo::Client::Operation kGrantToken{
    .className = "TokenControllerApi",
    .name = "GrantToken",
    .verb = Verb::Post,
    .path = "/token",
    .parameters = {{"clientId", Place::Query, true}, {"deviceId", Place::Query, true}}};
const Velmo::Client::Operation kGrantToken1{.className = "TokenControllerApi",
                                            .name = "GrantToken1",
                                            .verb = Verb::Post,
                                            .path = "/realms/velmo/protocol/openid-connect/token",
                                            .parameters = {{"grantType", Place::Form, true, "grant_type"},
                                                           {"clientId", Place::Form, true, "client_id"},
                                                           {"username", Place::Form},
                                                           {"password", Place::Form},
                                                           {"refreshToken", Place::Form, false, "refresh_token"}},
                                            .contentTypes = {"application/x-www-form-urlencoded"}};
const Velmo::Client::Operation kGrantTokenByRefreshToken{
    .className = "TokenControllerApi",
    .name = "GrantTokenByRefreshToken",
    .verb = Verb::Post,
    .path = "/token/refresh",
    .parameters = {{"refreshToken", Place::Query}, {"refreshToken2", Place::Query, false, "refresh_token"}}};
}  // namespace

std::optional<TokenResponse> TokenControllerApi::GrantToken(Text clientId, Text deviceId) {
  return Data(GrantTokenWithHttpInfo(std::move(clientId), std::move(deviceId)), kGrantToken);
}
Client::ApiResponse<TokenResponse> TokenControllerApi::GrantTokenWithHttpInfo(Text clientId, Text deviceId) {
  return Send<TokenResponse>(kGrantToken, {clientId, deviceId});
}
engine::Task<std::optional<TokenResponse>> TokenControllerApi::GrantTokenAsync(Text clientId, Text deviceId,
                                                                               engine::CancellationToken token) {
  return DataAsync(GrantTokenWithHttpInfoAsync(std::move(clientId), std::move(deviceId), std::move(token)),
                   kGrantToken);
}
engine::Task<Client::ApiResponse<TokenResponse>> TokenControllerApi::GrantTokenWithHttpInfoAsync(
    Text clientId, Text deviceId, engine::CancellationToken token) {
  return SendAsync<TokenResponse>(kGrantToken, {clientId, deviceId}, std::move(token));
}

std::optional<TokenResponse> TokenControllerApi::GrantToken1(Text grantType, Text clientId, Text username,
                                                             Text password, Text refreshToken) {
  return Data(GrantToken1WithHttpInfo(std::move(grantType), std::move(clientId), std::move(username),
                                      std::move(password), std::move(refreshToken)),
              kGrantToken1);
}
Client::ApiResponse<TokenResponse> TokenControllerApi::GrantToken1WithHttpInfo(Text grantType, Text clientId,
                                                                               Text username, Text password,
                                                                               Text refreshToken) {
  return Send<TokenResponse>(kGrantToken1, {grantType, clientId, username, password, refreshToken});
}
engine::Task<std::optional<TokenResponse>> TokenControllerApi::GrantToken1Async(Text grantType, Text clientId,
                                                                                Text username, Text password,
                                                                                Text refreshToken,
                                                                                engine::CancellationToken token) {
  return DataAsync(GrantToken1WithHttpInfoAsync(std::move(grantType), std::move(clientId), std::move(username),
                                                std::move(password), std::move(refreshToken), std::move(token)),
                   kGrantToken1);
}
engine::Task<Client::ApiResponse<TokenResponse>> TokenControllerApi::GrantToken1WithHttpInfoAsync(
    Text grantType, Text clientId, Text username, Text password, Text refreshToken, engine::CancellationToken token) {
  return SendAsync<TokenResponse>(kGrantToken1, {grantType, clientId, username, password, refreshToken},
                                  std::move(token));
}

std::optional<TokenResponse> TokenControllerApi::GrantTokenByRefreshToken(Text refreshToken, Text refreshToken2) {
  return Data(GrantTokenByRefreshTokenWithHttpInfo(std::move(refreshToken), std::move(refreshToken2)),
              kGrantTokenByRefreshToken);
}
Client::ApiResponse<TokenResponse> TokenControllerApi::GrantTokenByRefreshTokenWithHttpInfo(Text refreshToken,
                                                                                            Text refreshToken2) {
  return Send<TokenResponse>(kGrantTokenByRefreshToken, {refreshToken, refreshToken2});
}
engine::Task<std::optional<TokenResponse>> TokenControllerApi::GrantTokenByRefreshTokenAsync(
    Text refreshToken, Text refreshToken2, engine::CancellationToken token) {
  return DataAsync(
      GrantTokenByRefreshTokenWithHttpInfoAsync(std::move(refreshToken), std::move(refreshToken2), std::move(token)),
      kGrantTokenByRefreshToken);
}
engine::Task<Client::ApiResponse<TokenResponse>> TokenControllerApi::GrantTokenByRefreshTokenWithHttpInfoAsync(
    Text refreshToken, Text refreshToken2, engine::CancellationToken token) {
  return SendAsync<TokenResponse>(kGrantTokenByRefreshToken, {refreshToken, refreshToken2}, std::move(token));
}

}  // namespace Velmo::BAuthServer::Api
