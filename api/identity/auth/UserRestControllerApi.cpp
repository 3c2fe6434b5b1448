#include "api/identity/auth/UserRestControllerApi.h"

namespace Velmo::BAuthServer::Api {
using Velmo::Client::Identity;
using Velmo::Client::Place;
using Velmo::Client::Verb;

namespace {
const Velmo::Client::Operation kCreate{.className = "UserRestControllerApi",
                                       .name = "Create",
                                       .verb = Verb::Post,
                                       .path = "/v1/users/anonymous",
                                       .parameters = {{"userRegistrationRequest", Place::Body, true}},
                                       .contentTypes = {"application/json"},
                                       .identity = Identity::GameId};
const Velmo::Client::Operation kCreateByDeviceId{.className = "UserRestControllerApi",
                                                 .name = "CreateByDeviceId",
                                                 .verb = Verb::Post,
                                                 .path = "/v1/users",
                                                 .parameters = {{"userRegistrationRequest", Place::Body, true}},
                                                 .contentTypes = {"application/json"},
                                                 .identity = Identity::GameId};
const Velmo::Client::Operation kCreateByDeviceIdWithoutAdIds{
    .className = "UserRestControllerApi",
    .name = "CreateByDeviceIdWithoutAdIds",
    .verb = Verb::Post,
    .path = "/v1/users/without-ad-ids",
    .parameters = {{"userRegistrationWithoutAdIdsRequest", Place::Body, true}},
    .contentTypes = {"application/json"},
    .identity = Identity::GameId};
}  // namespace

std::optional<Model::UserResponse> UserRestControllerApi::Create(
    std::optional<Model::UserRegistrationRequest> userRegistrationRequest) {
  return Data(CreateWithHttpInfo(std::move(userRegistrationRequest)), kCreate);
}
Client::ApiResponse<Model::UserResponse> UserRestControllerApi::CreateWithHttpInfo(
    std::optional<Model::UserRegistrationRequest> userRegistrationRequest) {
  return Send<Model::UserResponse>(kCreate, {userRegistrationRequest});
}
engine::Task<std::optional<Model::UserResponse>> UserRestControllerApi::CreateAsync(
    std::optional<Model::UserRegistrationRequest> userRegistrationRequest, engine::CancellationToken token) {
  return DataAsync(CreateWithHttpInfoAsync(std::move(userRegistrationRequest), std::move(token)), kCreate);
}
engine::Task<Client::ApiResponse<Model::UserResponse>> UserRestControllerApi::CreateWithHttpInfoAsync(
    std::optional<Model::UserRegistrationRequest> userRegistrationRequest, engine::CancellationToken token) {
  return SendAsync<Model::UserResponse>(kCreate, {userRegistrationRequest}, std::move(token));
}

std::optional<Model::UserResponse> UserRestControllerApi::CreateByDeviceId(
    std::optional<Model::UserRegistrationRequest> userRegistrationRequest) {
  return Data(CreateByDeviceIdWithHttpInfo(std::move(userRegistrationRequest)), kCreateByDeviceId);
}
Client::ApiResponse<Model::UserResponse> UserRestControllerApi::CreateByDeviceIdWithHttpInfo(
    std::optional<Model::UserRegistrationRequest> userRegistrationRequest) {
  return Send<Model::UserResponse>(kCreateByDeviceId, {userRegistrationRequest});
}
engine::Task<std::optional<Model::UserResponse>> UserRestControllerApi::CreateByDeviceIdAsync(
    std::optional<Model::UserRegistrationRequest> userRegistrationRequest, engine::CancellationToken token) {
  return DataAsync(CreateByDeviceIdWithHttpInfoAsync(std::move(userRegistrationRequest), std::move(token)),
                   kCreateByDeviceId);
}
engine::Task<Client::ApiResponse<Model::UserResponse>> UserRestControllerApi::CreateByDeviceIdWithHttpInfoAsync(
    std::optional<Model::UserRegistrationRequest> userRegistrationRequest, engine::CancellationToken token) {
  return SendAsync<Model::UserResponse>(kCreateByDeviceId, {userRegistrationRequest}, std::move(token));
}

std::optional<Model::UserResponse> UserRestControllerApi::CreateByDeviceIdWithoutAdIds(
    std::optional<Model::UserRegistrationWithoutAdIdsRequest> userRegistrationWithoutAdIdsRequest) {
  return Data(CreateByDeviceIdWithoutAdIdsWithHttpInfo(std::move(userRegistrationWithoutAdIdsRequest)),
              kCreateByDeviceIdWithoutAdIds);
}
Client::ApiResponse<Model::UserResponse> UserRestControllerApi::CreateByDeviceIdWithoutAdIdsWithHttpInfo(
    std::optional<Model::UserRegistrationWithoutAdIdsRequest> userRegistrationWithoutAdIdsRequest) {
  return Send<Model::UserResponse>(kCreateByDeviceIdWithoutAdIds, {userRegistrationWithoutAdIdsRequest});
}
engine::Task<std::optional<Model::UserResponse>> UserRestControllerApi::CreateByDeviceIdWithoutAdIdsAsync(
    std::optional<Model::UserRegistrationWithoutAdIdsRequest> userRegistrationWithoutAdIdsRequest,
    engine::CancellationToken token) {
  return DataAsync(
      CreateByDeviceIdWithoutAdIdsWithHttpInfoAsync(std::move(userRegistrationWithoutAdIdsRequest), std::move(token)),
      kCreateByDeviceIdWithoutAdIds);
}
engine::Task<Client::ApiResponse<Model::UserResponse>>
UserRestControllerApi::CreateByDeviceIdWithoutAdIdsWithHttpInfoAsync(
    std::optional<Model::UserRegistrationWithoutAdIdsRequest> userRegistrationWithoutAdIdsRequest,
    engine::CancellationToken token) {
  return SendAsync<Model::UserResponse>(kCreateByDeviceIdWithoutAdIds, {userRegistrationWithoutAdIdsRequest},
                                        std::move(token));
}

}  // namespace Velmo::BAuthServer::Api
