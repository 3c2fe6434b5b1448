#pragma once
#include <optional>

#include "api/identity/auth/AuthServerClient.h"
#include "api/identity/auth/SocialLoginRequest.h"
#include "api/identity/auth/UserResponse.h"
#include "platform/engine/Task.h"

namespace Velmo::BAuthServer::Api {

// Links the current user to a social-login account and asks whether such a link exists. Sends
// the game id and the configuration's access token.
class SocialLoginRestControllerApi : public ::Velmo::BAuthServer::Client::ApiAccessor {
 public:
  using Request = std::optional<Model::SocialLoginRequest>;
  using ApiAccessor::ApiAccessor;

  // POST "/v1/social/link-user".
  Model::UserResponse LinkUser(Request socialLoginRequest);
  Velmo::Client::ApiResponse<Model::UserResponse> LinkUserWithHttpInfo(Request socialLoginRequest);
  // POST "/v1/social/is-linked": the server's JSON boolean.
  bool SocialUserLinked(Request socialLoginRequest);
  Velmo::Client::ApiResponse<bool> SocialUserLinkedWithHttpInfo(Request socialLoginRequest);

  engine::Task<Model::UserResponse> LinkUserAsync(Request socialLoginRequest, engine::CancellationToken token = {});
  engine::Task<Velmo::Client::ApiResponse<Model::UserResponse>> LinkUserWithHttpInfoAsync(
      Request socialLoginRequest, engine::CancellationToken token = {});
  engine::Task<bool> SocialUserLinkedAsync(Request socialLoginRequest, engine::CancellationToken token = {});
  engine::Task<Velmo::Client::ApiResponse<bool>> SocialUserLinkedWithHttpInfoAsync(
      Request socialLoginRequest, engine::CancellationToken token = {});

 private:
  Velmo::Client::RequestOptions SocialOptions(const Request& socialLoginRequest, const char* operation) const;
};

}  // namespace Velmo::BAuthServer::Api
