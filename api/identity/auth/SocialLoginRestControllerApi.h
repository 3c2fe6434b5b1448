#pragma once
#include <optional>

#include "api/identity/auth/AuthServerClient.h"
#include "api/identity/auth/SocialLoginRequest.h"
#include "api/identity/auth/UserResponse.h"
#include "platform/engine/Task.h"

namespace Velmo::BAuthServer::Api {

// Links the current user to a social-login account (POST "/v1/social/link-user") and asks whether
// such a link exists (POST "/v1/social/is-linked": the server's JSON boolean). Sends the game id
// and the configuration's access token.
class ISocialLoginRestControllerApiSync : public virtual Client::IApiAccessor {
 public:
  virtual std::optional<Model::UserResponse> LinkUser(std::optional<Model::SocialLoginRequest> socialLoginRequest) = 0;
  virtual Client::ApiResponse<Model::UserResponse> LinkUserWithHttpInfo(
      std::optional<Model::SocialLoginRequest> socialLoginRequest) = 0;
  virtual bool SocialUserLinked(std::optional<Model::SocialLoginRequest> socialLoginRequest) = 0;
  virtual Client::ApiResponse<bool> SocialUserLinkedWithHttpInfo(
      std::optional<Model::SocialLoginRequest> socialLoginRequest) = 0;
};

class ISocialLoginRestControllerApiAsync : public virtual Client::IApiAccessor {
 public:
  virtual engine::Task<std::optional<Model::UserResponse>> LinkUserAsync(
      std::optional<Model::SocialLoginRequest> socialLoginRequest, engine::CancellationToken token = {}) = 0;
  virtual engine::Task<Client::ApiResponse<Model::UserResponse>> LinkUserWithHttpInfoAsync(
      std::optional<Model::SocialLoginRequest> socialLoginRequest, engine::CancellationToken token = {}) = 0;
  virtual engine::Task<bool> SocialUserLinkedAsync(std::optional<Model::SocialLoginRequest> socialLoginRequest,
                                                   engine::CancellationToken token = {}) = 0;
  virtual engine::Task<Client::ApiResponse<bool>> SocialUserLinkedWithHttpInfoAsync(
      std::optional<Model::SocialLoginRequest> socialLoginRequest, engine::CancellationToken token = {}) = 0;
};

class ISocialLoginRestControllerApi : public ISocialLoginRestControllerApiSync,
                                      public ISocialLoginRestControllerApiAsync {};

class SocialLoginRestControllerApi : public Client::ApiAccessor, public ISocialLoginRestControllerApi {
 public:
  using ApiAccessor::ApiAccessor;

  std::optional<Model::UserResponse> LinkUser(std::optional<Model::SocialLoginRequest> socialLoginRequest) override;
  Client::ApiResponse<Model::UserResponse> LinkUserWithHttpInfo(
      std::optional<Model::SocialLoginRequest> socialLoginRequest) override;
  bool SocialUserLinked(std::optional<Model::SocialLoginRequest> socialLoginRequest) override;
  Client::ApiResponse<bool> SocialUserLinkedWithHttpInfo(
      std::optional<Model::SocialLoginRequest> socialLoginRequest) override;

  engine::Task<std::optional<Model::UserResponse>> LinkUserAsync(
      std::optional<Model::SocialLoginRequest> socialLoginRequest, engine::CancellationToken token = {}) override;
  engine::Task<Client::ApiResponse<Model::UserResponse>> LinkUserWithHttpInfoAsync(
      std::optional<Model::SocialLoginRequest> socialLoginRequest, engine::CancellationToken token = {}) override;
  engine::Task<bool> SocialUserLinkedAsync(std::optional<Model::SocialLoginRequest> socialLoginRequest,
                                           engine::CancellationToken token = {}) override;
  engine::Task<Client::ApiResponse<bool>> SocialUserLinkedWithHttpInfoAsync(
      std::optional<Model::SocialLoginRequest> socialLoginRequest, engine::CancellationToken token = {}) override;
};

}  // namespace Velmo::BAuthServer::Api
