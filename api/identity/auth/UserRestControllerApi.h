#pragma once
#include <optional>

#include "api/identity/auth/AuthServerClient.h"
#include "api/identity/auth/UserRegistrationRequest.h"
#include "api/identity/auth/UserRegistrationWithoutAdIdsRequest.h"
#include "api/identity/auth/UserResponse.h"
#include "platform/engine/Task.h"

namespace Velmo::BAuthServer::Api {

// Registers a device as an anonymous user and returns the user with its first token pair.
// Sends the game id but never an access token, even when the configuration holds one.
class UserRestControllerApi : public ::Velmo::BAuthServer::Client::ApiAccessor {
 public:
  using RegistrationRequest = std::optional<Model::UserRegistrationRequest>;
  using RegistrationWithoutAdIdsRequest = std::optional<Model::UserRegistrationWithoutAdIdsRequest>;
  using ApiAccessor::ApiAccessor;

  // POST "/v1/users/anonymous".
  Model::UserResponse Create(RegistrationRequest userRegistrationRequest);
  Velmo::Client::ApiResponse<Model::UserResponse> CreateWithHttpInfo(RegistrationRequest userRegistrationRequest);
  // POST "/v1/users": registration with advertising identifiers.
  Model::UserResponse CreateByDeviceId(RegistrationRequest userRegistrationRequest);
  Velmo::Client::ApiResponse<Model::UserResponse> CreateByDeviceIdWithHttpInfo(
      RegistrationRequest userRegistrationRequest);
  // POST "/v1/users/without-ad-ids": registration without advertising identifiers.
  Model::UserResponse CreateByDeviceIdWithoutAdIds(RegistrationWithoutAdIdsRequest userRegistrationWithoutAdIdsRequest);
  Velmo::Client::ApiResponse<Model::UserResponse> CreateByDeviceIdWithoutAdIdsWithHttpInfo(
      RegistrationWithoutAdIdsRequest userRegistrationWithoutAdIdsRequest);

  engine::Task<Model::UserResponse> CreateAsync(RegistrationRequest userRegistrationRequest,
                                                engine::CancellationToken token = {});
  engine::Task<Velmo::Client::ApiResponse<Model::UserResponse>> CreateWithHttpInfoAsync(
      RegistrationRequest userRegistrationRequest, engine::CancellationToken token = {});
  engine::Task<Model::UserResponse> CreateByDeviceIdAsync(RegistrationRequest userRegistrationRequest,
                                                          engine::CancellationToken token = {});
  engine::Task<Velmo::Client::ApiResponse<Model::UserResponse>> CreateByDeviceIdWithHttpInfoAsync(
      RegistrationRequest userRegistrationRequest, engine::CancellationToken token = {});
  engine::Task<Model::UserResponse> CreateByDeviceIdWithoutAdIdsAsync(
      RegistrationWithoutAdIdsRequest userRegistrationWithoutAdIdsRequest, engine::CancellationToken token = {});
  engine::Task<Velmo::Client::ApiResponse<Model::UserResponse>> CreateByDeviceIdWithoutAdIdsWithHttpInfoAsync(
      RegistrationWithoutAdIdsRequest userRegistrationWithoutAdIdsRequest, engine::CancellationToken token = {});

 private:
  // A JSON body with the game-id header; never an Authorization header.
  template <class Body>
  Velmo::Client::RequestOptions RegistrationOptions(const std::optional<Body>& body, const char* parameterName,
                                                    const char* operation) const;
};

}  // namespace Velmo::BAuthServer::Api
