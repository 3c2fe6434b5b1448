#pragma once
#include <optional>

#include "api/identity/auth/AuthServerClient.h"
#include "api/identity/auth/UserRegistrationRequest.h"
#include "api/identity/auth/UserRegistrationWithoutAdIdsRequest.h"
#include "api/identity/auth/UserResponse.h"

namespace Velmo::BAuthServer::Api {

// Registers a device as an anonymous user (POST "/v1/users/anonymous"), with its advertising
// identifiers (POST "/v1/users") or without them (POST "/v1/users/without-ad-ids"), and returns
// the user with its first token pair. Sends the game id but never an access token, even when the
// configuration holds one.
#define VELMO_AUTH_SERVER_USER_REST_CONTROLLER_OPERATIONS(X)                                                            \
  X(Model::UserResponse, Create, (Post, "/v1/users/anonymous"),                                                         \
    (std::optional<Model::UserRegistrationRequest>, userRegistrationRequest, Body.Required()))                          \
  X(Model::UserResponse, CreateByDeviceId, (Post, "/v1/users"),                                                         \
    (std::optional<Model::UserRegistrationRequest>, userRegistrationRequest, Body.Required()))                          \
  X(Model::UserResponse, CreateByDeviceIdWithoutAdIds, (Post, "/v1/users/without-ad-ids"),                              \
    (std::optional<Model::UserRegistrationWithoutAdIdsRequest>, userRegistrationWithoutAdIdsRequest, Body.Required()))
VELMO_ENDPOINT(UserRestControllerApi, VELMO_AUTH_SERVER_USER_REST_CONTROLLER_OPERATIONS);

}  // namespace Velmo::BAuthServer::Api
