#include "api/game/SessionRestControllerApi.h"

namespace Velmo::BGameApi::Api {

using Model::SessionCreateRequest;
using Model::SessionCreateWithoutAdIdsRequest;
using Velmo::Client::ApiResponse;
using Velmo::Client::RequestOptions;
using Velmo::Client::Verb;

namespace {
constexpr const char* kClass = "SessionRestControllerApi";
constexpr const char* kCreate = "Create";
constexpr const char* kCreatePath = "/v1/eventlog/session";
constexpr const char* kCreateWithoutAdIds = "CreateWithoutAdIds";
constexpr const char* kCreateWithoutAdIdsPath = "/v1/eventlog/session/without-ad-ids";
}  // namespace

RequestOptions SessionRestControllerApi::CreateOptions(
    const std::optional<SessionCreateRequest>& sessionCreateRequest) const {
  return JsonBodyOptions(sessionCreateRequest, "sessionCreateRequest", kClass, kCreate);
}

RequestOptions SessionRestControllerApi::CreateWithoutAdIdsOptions(
    const std::optional<SessionCreateWithoutAdIdsRequest>& sessionCreateWithoutAdIdsRequest) const {
  return JsonBodyOptions(sessionCreateWithoutAdIdsRequest, "sessionCreateWithoutAdIdsRequest", kClass,
                         kCreateWithoutAdIds);
}

std::string SessionRestControllerApi::Create(std::optional<SessionCreateRequest> sessionCreateRequest) {
  return DataOf(CreateWithHttpInfo(std::move(sessionCreateRequest)), kCreate);
}

ApiResponse<std::string> SessionRestControllerApi::CreateWithHttpInfo(
    std::optional<SessionCreateRequest> sessionCreateRequest) {
  return Call<std::string>(Verb::Post, kCreate, kCreatePath, CreateOptions(sessionCreateRequest));
}

std::string SessionRestControllerApi::CreateWithoutAdIds(
    std::optional<SessionCreateWithoutAdIdsRequest> sessionCreateWithoutAdIdsRequest) {
  return DataOf(CreateWithoutAdIdsWithHttpInfo(std::move(sessionCreateWithoutAdIdsRequest)), kCreateWithoutAdIds);
}

ApiResponse<std::string> SessionRestControllerApi::CreateWithoutAdIdsWithHttpInfo(
    std::optional<SessionCreateWithoutAdIdsRequest> sessionCreateWithoutAdIdsRequest) {
  return Call<std::string>(Verb::Post, kCreateWithoutAdIds, kCreateWithoutAdIdsPath,
                           CreateWithoutAdIdsOptions(sessionCreateWithoutAdIdsRequest));
}

engine::Task<std::string> SessionRestControllerApi::CreateAsync(std::optional<SessionCreateRequest> sessionCreateRequest,
                                                                engine::CancellationToken token) {
  co_return DataOf(co_await CreateWithHttpInfoAsync(std::move(sessionCreateRequest), std::move(token)), kCreate);
}

engine::Task<ApiResponse<std::string>> SessionRestControllerApi::CreateWithHttpInfoAsync(
    std::optional<SessionCreateRequest> sessionCreateRequest, engine::CancellationToken token) {
  co_return co_await CallAsync<std::string>(Verb::Post, kCreate, kCreatePath, CreateOptions(sessionCreateRequest),
                                            std::move(token));
}

engine::Task<std::string> SessionRestControllerApi::CreateWithoutAdIdsAsync(
    std::optional<SessionCreateWithoutAdIdsRequest> sessionCreateWithoutAdIdsRequest, engine::CancellationToken token) {
  co_return DataOf(
      co_await CreateWithoutAdIdsWithHttpInfoAsync(std::move(sessionCreateWithoutAdIdsRequest), std::move(token)),
      kCreateWithoutAdIds);
}

engine::Task<ApiResponse<std::string>> SessionRestControllerApi::CreateWithoutAdIdsWithHttpInfoAsync(
    std::optional<SessionCreateWithoutAdIdsRequest> sessionCreateWithoutAdIdsRequest, engine::CancellationToken token) {
  co_return co_await CallAsync<std::string>(Verb::Post, kCreateWithoutAdIds, kCreateWithoutAdIdsPath,
                                            CreateWithoutAdIdsOptions(sessionCreateWithoutAdIdsRequest),
                                            std::move(token));
}

}  // namespace Velmo::BGameApi::Api
