#include "api/identity/auth/SocialLoginRestControllerApi.h"

namespace Velmo::BAuthServer::Api {
using Velmo::Client::Identity;
using Velmo::Client::Place;
using Velmo::Client::Verb;

namespace {
const Velmo::Client::Operation kLinkUser{.className = "SocialLoginRestControllerApi",
                                         .name = "LinkUser",
                                         .verb = Verb::Post,
                                         .path = "/v1/social/link-user",
                                         .parameters = {{"socialLoginRequest", Place::Body, true}},
                                         .contentTypes = {"application/json"},
                                         .identity = Identity::GameIdAndBearer};
const Velmo::Client::Operation kSocialUserLinked{.className = "SocialLoginRestControllerApi",
                                                 .name = "SocialUserLinked",
                                                 .verb = Verb::Post,
                                                 .path = "/v1/social/is-linked",
                                                 .parameters = {{"socialLoginRequest", Place::Body, true}},
                                                 .contentTypes = {"application/json"},
                                                 .identity = Identity::GameIdAndBearer};
}  // namespace

std::optional<Model::UserResponse> SocialLoginRestControllerApi::LinkUser(
    std::optional<Model::SocialLoginRequest> socialLoginRequest) {
  return Data(LinkUserWithHttpInfo(std::move(socialLoginRequest)), kLinkUser);
}
Client::ApiResponse<Model::UserResponse> SocialLoginRestControllerApi::LinkUserWithHttpInfo(
    std::optional<Model::SocialLoginRequest> socialLoginRequest) {
  return Send<Model::UserResponse>(kLinkUser, {socialLoginRequest});
}
engine::Task<std::optional<Model::UserResponse>> SocialLoginRestControllerApi::LinkUserAsync(
    std::optional<Model::SocialLoginRequest> socialLoginRequest, engine::CancellationToken token) {
  return DataAsync(LinkUserWithHttpInfoAsync(std::move(socialLoginRequest), std::move(token)), kLinkUser);
}
engine::Task<Client::ApiResponse<Model::UserResponse>> SocialLoginRestControllerApi::LinkUserWithHttpInfoAsync(
    std::optional<Model::SocialLoginRequest> socialLoginRequest, engine::CancellationToken token) {
  return SendAsync<Model::UserResponse>(kLinkUser, {socialLoginRequest}, std::move(token));
}

bool SocialLoginRestControllerApi::SocialUserLinked(std::optional<Model::SocialLoginRequest> socialLoginRequest) {
  return Data(SocialUserLinkedWithHttpInfo(std::move(socialLoginRequest)), kSocialUserLinked);
}
Client::ApiResponse<bool> SocialLoginRestControllerApi::SocialUserLinkedWithHttpInfo(
    std::optional<Model::SocialLoginRequest> socialLoginRequest) {
  return Send<bool>(kSocialUserLinked, {socialLoginRequest});
}
engine::Task<bool> SocialLoginRestControllerApi::SocialUserLinkedAsync(
    std::optional<Model::SocialLoginRequest> socialLoginRequest, engine::CancellationToken token) {
  return DataAsync(SocialUserLinkedWithHttpInfoAsync(std::move(socialLoginRequest), std::move(token)),
                   kSocialUserLinked);
}
engine::Task<Client::ApiResponse<bool>> SocialLoginRestControllerApi::SocialUserLinkedWithHttpInfoAsync(
    std::optional<Model::SocialLoginRequest> socialLoginRequest, engine::CancellationToken token) {
  return SendAsync<bool>(kSocialUserLinked, {socialLoginRequest}, std::move(token));
}

}  // namespace Velmo::BAuthServer::Api
