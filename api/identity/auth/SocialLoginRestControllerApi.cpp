#include "api/identity/auth/SocialLoginRestControllerApi.h"

namespace Velmo::BAuthServer::Api {

namespace {
using Velmo::Client::ApiResponse;
using Velmo::Client::RequestOptions;
using Velmo::Client::Verb;
using Model::UserResponse;

constexpr const char* kLinkUserPath = "/v1/social/link-user";
constexpr const char* kIsLinkedPath = "/v1/social/is-linked";
}  // namespace

RequestOptions SocialLoginRestControllerApi::SocialOptions(const Request& socialLoginRequest,
                                                           const char* operation) const {
  RequireParameter(socialLoginRequest, "socialLoginRequest", "SocialLoginRestControllerApi", operation);
  auto options = NewOptions({"application/json"});
  options.Data = *socialLoginRequest;
  AddApiKeyHeader(options, "X-GAME-ID");
  AddBearerToken(options);
  return options;
}

UserResponse SocialLoginRestControllerApi::LinkUser(Request socialLoginRequest) {
  return DataOf(LinkUserWithHttpInfo(std::move(socialLoginRequest)), "LinkUser");
}

ApiResponse<UserResponse> SocialLoginRestControllerApi::LinkUserWithHttpInfo(Request socialLoginRequest) {
  return Call<UserResponse>(Verb::Post, "LinkUser", kLinkUserPath, SocialOptions(socialLoginRequest, "LinkUser"));
}

engine::Task<UserResponse> SocialLoginRestControllerApi::LinkUserAsync(Request socialLoginRequest,
                                                                       engine::CancellationToken token) {
  co_return DataOf(co_await LinkUserWithHttpInfoAsync(std::move(socialLoginRequest), std::move(token)), "LinkUser");
}

engine::Task<ApiResponse<UserResponse>> SocialLoginRestControllerApi::LinkUserWithHttpInfoAsync(
    Request socialLoginRequest, engine::CancellationToken token) {
  co_return co_await CallAsync<UserResponse>(Verb::Post, "LinkUser", kLinkUserPath,
                                             SocialOptions(socialLoginRequest, "LinkUser"), std::move(token));
}

bool SocialLoginRestControllerApi::SocialUserLinked(Request socialLoginRequest) {
  return DataOf(SocialUserLinkedWithHttpInfo(std::move(socialLoginRequest)), "SocialUserLinked");
}

ApiResponse<bool> SocialLoginRestControllerApi::SocialUserLinkedWithHttpInfo(Request socialLoginRequest) {
  return Call<bool>(Verb::Post, "SocialUserLinked", kIsLinkedPath,
                    SocialOptions(socialLoginRequest, "SocialUserLinked"));
}

engine::Task<bool> SocialLoginRestControllerApi::SocialUserLinkedAsync(Request socialLoginRequest,
                                                                       engine::CancellationToken token) {
  co_return DataOf(co_await SocialUserLinkedWithHttpInfoAsync(std::move(socialLoginRequest), std::move(token)),
                   "SocialUserLinked");
}

engine::Task<ApiResponse<bool>> SocialLoginRestControllerApi::SocialUserLinkedWithHttpInfoAsync(
    Request socialLoginRequest, engine::CancellationToken token) {
  co_return co_await CallAsync<bool>(Verb::Post, "SocialUserLinked", kIsLinkedPath,
                                     SocialOptions(socialLoginRequest, "SocialUserLinked"), std::move(token));
}

}  // namespace Velmo::BAuthServer::Api
