#pragma once
#include <optional>

#include "api/identity/auth/AuthServerClient.h"
#include "api/identity/auth/UserRegistrationRequest.h"
#include "api/identity/auth/UserRegistrationWithoutAdIdsRequest.h"
#include "api/identity/auth/UserResponse.h"
#include "platform/engine/Task.h"

namespace Velmo::BAuthServer::Api {

// Registers a device as an anonymous user (POST "/v1/users/anonymous"), with its advertising
// identifiers (POST "/v1/users") or without them (POST "/v1/users/without-ad-ids"), and returns
// the user with its first token pair. Sends the game id but never an access token, even when the
// configuration holds one.
class IUserRestControllerApiSync : public virtual Client::IApiAccessor {
 public:
  virtual std::optional<Model::UserResponse> Create(
      std::optional<Model::UserRegistrationRequest> userRegistrationRequest) = 0;
  virtual Client::ApiResponse<Model::UserResponse> CreateWithHttpInfo(
      std::optional<Model::UserRegistrationRequest> userRegistrationRequest) = 0;
  virtual std::optional<Model::UserResponse> CreateByDeviceId(
      std::optional<Model::UserRegistrationRequest> userRegistrationRequest) = 0;
  virtual Client::ApiResponse<Model::UserResponse> CreateByDeviceIdWithHttpInfo(
      std::optional<Model::UserRegistrationRequest> userRegistrationRequest) = 0;
  virtual std::optional<Model::UserResponse> CreateByDeviceIdWithoutAdIds(
      std::optional<Model::UserRegistrationWithoutAdIdsRequest> userRegistrationWithoutAdIdsRequest) = 0;
  virtual Client::ApiResponse<Model::UserResponse> CreateByDeviceIdWithoutAdIdsWithHttpInfo(
      std::optional<Model::UserRegistrationWithoutAdIdsRequest> userRegistrationWithoutAdIdsRequest) = 0;
};

class IUserRestControllerApiAsync : public virtual Client::IApiAccessor {
 public:
  virtual engine::Task<std::optional<Model::UserResponse>> CreateAsync(
      std::optional<Model::UserRegistrationRequest> userRegistrationRequest, engine::CancellationToken token = {}) = 0;
  virtual engine::Task<Client::ApiResponse<Model::UserResponse>> CreateWithHttpInfoAsync(
      std::optional<Model::UserRegistrationRequest> userRegistrationRequest, engine::CancellationToken token = {}) = 0;
  virtual engine::Task<std::optional<Model::UserResponse>> CreateByDeviceIdAsync(
      std::optional<Model::UserRegistrationRequest> userRegistrationRequest, engine::CancellationToken token = {}) = 0;
  virtual engine::Task<Client::ApiResponse<Model::UserResponse>> CreateByDeviceIdWithHttpInfoAsync(
      std::optional<Model::UserRegistrationRequest> userRegistrationRequest, engine::CancellationToken token = {}) = 0;
  virtual engine::Task<std::optional<Model::UserResponse>> CreateByDeviceIdWithoutAdIdsAsync(
      std::optional<Model::UserRegistrationWithoutAdIdsRequest> userRegistrationWithoutAdIdsRequest,
      engine::CancellationToken token = {}) = 0;
  virtual engine::Task<Client::ApiResponse<Model::UserResponse>> CreateByDeviceIdWithoutAdIdsWithHttpInfoAsync(
      std::optional<Model::UserRegistrationWithoutAdIdsRequest> userRegistrationWithoutAdIdsRequest,
      engine::CancellationToken token = {}) = 0;
};

class IUserRestControllerApi : public IUserRestControllerApiSync, public IUserRestControllerApiAsync {};

class UserRestControllerApi : public Client::ApiAccessor, public IUserRestControllerApi {
 public:
  using ApiAccessor::ApiAccessor;

  std::optional<Model::UserResponse> Create(
      std::optional<Model::UserRegistrationRequest> userRegistrationRequest) override;
  Client::ApiResponse<Model::UserResponse> CreateWithHttpInfo(
      std::optional<Model::UserRegistrationRequest> userRegistrationRequest) override;
  std::optional<Model::UserResponse> CreateByDeviceId(
      std::optional<Model::UserRegistrationRequest> userRegistrationRequest) override;
  Client::ApiResponse<Model::UserResponse> CreateByDeviceIdWithHttpInfo(
      std::optional<Model::UserRegistrationRequest> userRegistrationRequest) override;
  std::optional<Model::UserResponse> CreateByDeviceIdWithoutAdIds(
      std::optional<Model::UserRegistrationWithoutAdIdsRequest> userRegistrationWithoutAdIdsRequest) override;
  Client::ApiResponse<Model::UserResponse> CreateByDeviceIdWithoutAdIdsWithHttpInfo(
      std::optional<Model::UserRegistrationWithoutAdIdsRequest> userRegistrationWithoutAdIdsRequest) override;

  engine::Task<std::optional<Model::UserResponse>> CreateAsync(
      std::optional<Model::UserRegistrationRequest> userRegistrationRequest,
      engine::CancellationToken token = {}) override;
  engine::Task<Client::ApiResponse<Model::UserResponse>> CreateWithHttpInfoAsync(
      std::optional<Model::UserRegistrationRequest> userRegistrationRequest,
      engine::CancellationToken token = {}) override;
  engine::Task<std::optional<Model::UserResponse>> CreateByDeviceIdAsync(
      std::optional<Model::UserRegistrationRequest> userRegistrationRequest,
      engine::CancellationToken token = {}) override;
  engine::Task<Client::ApiResponse<Model::UserResponse>> CreateByDeviceIdWithHttpInfoAsync(
      std::optional<Model::UserRegistrationRequest> userRegistrationRequest,
      engine::CancellationToken token = {}) override;
  engine::Task<std::optional<Model::UserResponse>> CreateByDeviceIdWithoutAdIdsAsync(
      std::optional<Model::UserRegistrationWithoutAdIdsRequest> userRegistrationWithoutAdIdsRequest,
      engine::CancellationToken token = {}) override;
  engine::Task<Client::ApiResponse<Model::UserResponse>> CreateByDeviceIdWithoutAdIdsWithHttpInfoAsync(
      std::optional<Model::UserRegistrationWithoutAdIdsRequest> userRegistrationWithoutAdIdsRequest,
      engine::CancellationToken token = {}) override;
};

}  // namespace Velmo::BAuthServer::Api
