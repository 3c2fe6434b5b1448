#pragma once
#include <optional>

#include "api/identity/auth/AuthServerClient.h"
#include "api/identity/auth/SocialLoginRequest.h"
#include "api/identity/auth/UserResponse.h"

namespace Velmo::BAuthServer::Api {

// Links the current user to a social-login account (POST "/v1/social/link-user") and asks whether
// such a link exists (POST "/v1/social/is-linked": the server's JSON boolean). Sends the game id
// and the configuration's access token.
#define VELMO_AUTH_SERVER_SOCIAL_LOGIN_REST_CONTROLLER_OPERATIONS(X)                  \
  X(Model::UserResponse, LinkUser, (Post, "/v1/social/link-user"),                    \
    (std::optional<Model::SocialLoginRequest>, socialLoginRequest, Body.Required()))  \
  X(bool, SocialUserLinked, (Post, "/v1/social/is-linked"),                           \
    (std::optional<Model::SocialLoginRequest>, socialLoginRequest, Body.Required()))
VELMO_ENDPOINT(SocialLoginRestControllerApi, VELMO_AUTH_SERVER_SOCIAL_LOGIN_REST_CONTROLLER_OPERATIONS);

}  // namespace Velmo::BAuthServer::Api
