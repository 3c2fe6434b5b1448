#include "api/identity/auth/UserRestControllerApi.h"

namespace Velmo::BAuthServer::Api {

namespace {
using Velmo::Client::ApiResponse;
using Velmo::Client::RequestOptions;
using Velmo::Client::Verb;
using Model::UserResponse;

constexpr const char* kCreatePath = "/v1/users/anonymous";
constexpr const char* kCreateByDeviceIdPath = "/v1/users";
constexpr const char* kWithoutAdIdsPath = "/v1/users/without-ad-ids";
constexpr const char* kRequestName = "userRegistrationRequest";
constexpr const char* kWithoutAdIdsRequestName = "userRegistrationWithoutAdIdsRequest";
}  // namespace

template <class Body>
RequestOptions UserRestControllerApi::RegistrationOptions(const std::optional<Body>& body, const char* parameterName,
                                                          const char* operation) const {
  RequireParameter(body, parameterName, "UserRestControllerApi", operation);
  auto options = NewOptions({"application/json"});
  options.Data = *body;
  AddApiKeyHeader(options, "X-GAME-ID");
  return options;
}

UserResponse UserRestControllerApi::Create(RegistrationRequest userRegistrationRequest) {
  return DataOf(CreateWithHttpInfo(std::move(userRegistrationRequest)), "Create");
}

ApiResponse<UserResponse> UserRestControllerApi::CreateWithHttpInfo(RegistrationRequest userRegistrationRequest) {
  return Call<UserResponse>(Verb::Post, "Create", kCreatePath,
                            RegistrationOptions(userRegistrationRequest, kRequestName, "Create"));
}

engine::Task<UserResponse> UserRestControllerApi::CreateAsync(RegistrationRequest userRegistrationRequest,
                                                              engine::CancellationToken token) {
  co_return DataOf(co_await CreateWithHttpInfoAsync(std::move(userRegistrationRequest), std::move(token)), "Create");
}

engine::Task<ApiResponse<UserResponse>> UserRestControllerApi::CreateWithHttpInfoAsync(
    RegistrationRequest userRegistrationRequest, engine::CancellationToken token) {
  co_return co_await CallAsync<UserResponse>(Verb::Post, "Create", kCreatePath,
                                             RegistrationOptions(userRegistrationRequest, kRequestName, "Create"),
                                             std::move(token));
}

UserResponse UserRestControllerApi::CreateByDeviceId(RegistrationRequest userRegistrationRequest) {
  return DataOf(CreateByDeviceIdWithHttpInfo(std::move(userRegistrationRequest)), "CreateByDeviceId");
}

ApiResponse<UserResponse> UserRestControllerApi::CreateByDeviceIdWithHttpInfo(
    RegistrationRequest userRegistrationRequest) {
  return Call<UserResponse>(Verb::Post, "CreateByDeviceId", kCreateByDeviceIdPath,
                            RegistrationOptions(userRegistrationRequest, kRequestName, "CreateByDeviceId"));
}

engine::Task<UserResponse> UserRestControllerApi::CreateByDeviceIdAsync(RegistrationRequest userRegistrationRequest,
                                                                        engine::CancellationToken token) {
  co_return DataOf(co_await CreateByDeviceIdWithHttpInfoAsync(std::move(userRegistrationRequest), std::move(token)),
                   "CreateByDeviceId");
}

engine::Task<ApiResponse<UserResponse>> UserRestControllerApi::CreateByDeviceIdWithHttpInfoAsync(
    RegistrationRequest userRegistrationRequest, engine::CancellationToken token) {
  co_return co_await CallAsync<UserResponse>(
      Verb::Post, "CreateByDeviceId", kCreateByDeviceIdPath,
      RegistrationOptions(userRegistrationRequest, kRequestName, "CreateByDeviceId"), std::move(token));
}

UserResponse UserRestControllerApi::CreateByDeviceIdWithoutAdIds(
    RegistrationWithoutAdIdsRequest userRegistrationWithoutAdIdsRequest) {
  return DataOf(CreateByDeviceIdWithoutAdIdsWithHttpInfo(std::move(userRegistrationWithoutAdIdsRequest)),
                "CreateByDeviceIdWithoutAdIds");
}

ApiResponse<UserResponse> UserRestControllerApi::CreateByDeviceIdWithoutAdIdsWithHttpInfo(
    RegistrationWithoutAdIdsRequest userRegistrationWithoutAdIdsRequest) {
  return Call<UserResponse>(Verb::Post, "CreateByDeviceIdWithoutAdIds", kWithoutAdIdsPath,
                            RegistrationOptions(userRegistrationWithoutAdIdsRequest, kWithoutAdIdsRequestName,
                                                "CreateByDeviceIdWithoutAdIds"));
}

engine::Task<UserResponse> UserRestControllerApi::CreateByDeviceIdWithoutAdIdsAsync(
    RegistrationWithoutAdIdsRequest userRegistrationWithoutAdIdsRequest, engine::CancellationToken token) {
  co_return DataOf(co_await CreateByDeviceIdWithoutAdIdsWithHttpInfoAsync(std::move(userRegistrationWithoutAdIdsRequest),
                                                                          std::move(token)),
                   "CreateByDeviceIdWithoutAdIds");
}

engine::Task<ApiResponse<UserResponse>> UserRestControllerApi::CreateByDeviceIdWithoutAdIdsWithHttpInfoAsync(
    RegistrationWithoutAdIdsRequest userRegistrationWithoutAdIdsRequest, engine::CancellationToken token) {
  co_return co_await CallAsync<UserResponse>(
      Verb::Post, "CreateByDeviceIdWithoutAdIds", kWithoutAdIdsPath,
      RegistrationOptions(userRegistrationWithoutAdIdsRequest, kWithoutAdIdsRequestName,
                          "CreateByDeviceIdWithoutAdIds"),
      std::move(token));
}

}  // namespace Velmo::BAuthServer::Api
