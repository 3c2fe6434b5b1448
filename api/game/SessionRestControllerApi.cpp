#include "api/game/SessionRestControllerApi.h"

namespace Velmo::BGameApi::Api {
using Model::SessionCreateRequest;
using Model::SessionCreateWithoutAdIdsRequest;
using Velmo::Client::Identity;
using Velmo::Client::Place;
using Velmo::Client::Verb;

namespace {
constexpr const char* kClass = "SessionRestControllerApi";
const Velmo::Client::Operation kCreate{.className = kClass, .name = "Create", .verb = Verb::Post,
    .path = "/v1/eventlog/session", .parameters = {{"sessionCreateRequest", Place::Body, true}},
    .contentTypes = {"application/json"}, .identity = Identity::GameIdAndBearer};
const Velmo::Client::Operation kCreateWithoutAdIds{.className = kClass, .name = "CreateWithoutAdIds",
    .verb = Verb::Post, .path = "/v1/eventlog/session/without-ad-ids",
    .parameters = {{"sessionCreateWithoutAdIdsRequest", Place::Body, true}}, .contentTypes = {"application/json"},
    .identity = Identity::GameIdAndBearer};
}  // namespace

std::string SessionRestControllerApi::Create(std::optional<SessionCreateRequest> sessionCreateRequest) {
  return Data(CreateWithHttpInfo(std::move(sessionCreateRequest)), kCreate);
}
Client::ApiResponse<std::string> SessionRestControllerApi::CreateWithHttpInfo(
    std::optional<SessionCreateRequest> sessionCreateRequest) {
  return Send<std::string>(kCreate, {sessionCreateRequest});
}
std::string SessionRestControllerApi::CreateWithoutAdIds(
    std::optional<SessionCreateWithoutAdIdsRequest> sessionCreateWithoutAdIdsRequest) {
  return Data(CreateWithoutAdIdsWithHttpInfo(std::move(sessionCreateWithoutAdIdsRequest)), kCreateWithoutAdIds);
}
Client::ApiResponse<std::string> SessionRestControllerApi::CreateWithoutAdIdsWithHttpInfo(
    std::optional<SessionCreateWithoutAdIdsRequest> sessionCreateWithoutAdIdsRequest) {
  return Send<std::string>(kCreateWithoutAdIds, {sessionCreateWithoutAdIdsRequest});
}

engine::Task<std::string> SessionRestControllerApi::CreateAsync(std::optional<SessionCreateRequest> sessionCreateRequest,
                                                                engine::CancellationToken token) {
  return DataAsync(CreateWithHttpInfoAsync(std::move(sessionCreateRequest), std::move(token)), kCreate);
}
engine::Task<Client::ApiResponse<std::string>> SessionRestControllerApi::CreateWithHttpInfoAsync(
    std::optional<SessionCreateRequest> sessionCreateRequest, engine::CancellationToken token) {
  return SendAsync<std::string>(kCreate, {sessionCreateRequest}, std::move(token));
}
engine::Task<std::string> SessionRestControllerApi::CreateWithoutAdIdsAsync(
    std::optional<SessionCreateWithoutAdIdsRequest> sessionCreateWithoutAdIdsRequest, engine::CancellationToken token) {
  return DataAsync(CreateWithoutAdIdsWithHttpInfoAsync(std::move(sessionCreateWithoutAdIdsRequest), std::move(token)),
                   kCreateWithoutAdIds);
}
engine::Task<Client::ApiResponse<std::string>> SessionRestControllerApi::CreateWithoutAdIdsWithHttpInfoAsync(
    std::optional<SessionCreateWithoutAdIdsRequest> sessionCreateWithoutAdIdsRequest, engine::CancellationToken token) {
  return SendAsync<std::string>(kCreateWithoutAdIds, {sessionCreateWithoutAdIdsRequest}, std::move(token));
}

}  // namespace Velmo::BGameApi::Api
