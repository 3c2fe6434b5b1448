#include "api/game/EventLogRestControllerApi.h"

namespace Velmo::BGameApi::Api {
using Velmo::Client::Identity;
using Velmo::Client::Json;
using Velmo::Client::JsonMap;
using Velmo::Client::Place;
using Velmo::Client::Verb;

namespace {
constexpr const char* kClass = "EventLogRestControllerApi";
const Velmo::Client::Operation kIndexAdEvent{.className = kClass, .name = "IndexAdEvent", .verb = Verb::Post,
    .path = "/v1/eventlog/index", .parameters = {{"requestBody", Place::Body, true}},
    .contentTypes = {"application/json"}, .identity = Identity::GameIdAndBearer};
const Velmo::Client::Operation kIndexEvent{.className = kClass, .name = "IndexEvent", .verb = Verb::Post,
    .path = "/v1/eventlog/index/{indexName}",
    .parameters = {{"indexName", Place::Path, true}, {"requestBody", Place::Body, true}},
    .contentTypes = {"application/json"}, .identity = Identity::GameIdAndBearer};
}  // namespace

Json EventLogRestControllerApi::IndexAdEvent(std::optional<JsonMap> requestBody) {
  return Data(IndexAdEventWithHttpInfo(std::move(requestBody)), kIndexAdEvent);
}
Client::ApiResponse<Json> EventLogRestControllerApi::IndexAdEventWithHttpInfo(std::optional<JsonMap> requestBody) {
  return Send<Json>(kIndexAdEvent, {requestBody});
}
Json EventLogRestControllerApi::IndexEvent(std::optional<std::string> indexName, std::optional<JsonMap> requestBody) {
  return Data(IndexEventWithHttpInfo(std::move(indexName), std::move(requestBody)), kIndexEvent);
}
Client::ApiResponse<Json> EventLogRestControllerApi::IndexEventWithHttpInfo(std::optional<std::string> indexName,
                                                                            std::optional<JsonMap> requestBody) {
  return Send<Json>(kIndexEvent, {indexName, requestBody});
}

engine::Task<Json> EventLogRestControllerApi::IndexAdEventAsync(std::optional<JsonMap> requestBody,
                                                                engine::CancellationToken token) {
  return DataAsync(IndexAdEventWithHttpInfoAsync(std::move(requestBody), std::move(token)), kIndexAdEvent);
}
engine::Task<Client::ApiResponse<Json>> EventLogRestControllerApi::IndexAdEventWithHttpInfoAsync(
    std::optional<JsonMap> requestBody, engine::CancellationToken token) {
  return SendAsync<Json>(kIndexAdEvent, {requestBody}, std::move(token));
}
engine::Task<Json> EventLogRestControllerApi::IndexEventAsync(std::optional<std::string> indexName,
                                                              std::optional<JsonMap> requestBody,
                                                              engine::CancellationToken token) {
  return DataAsync(IndexEventWithHttpInfoAsync(std::move(indexName), std::move(requestBody), std::move(token)),
                   kIndexEvent);
}
engine::Task<Client::ApiResponse<Json>> EventLogRestControllerApi::IndexEventWithHttpInfoAsync(
    std::optional<std::string> indexName, std::optional<JsonMap> requestBody, engine::CancellationToken token) {
  return SendAsync<Json>(kIndexEvent, {indexName, requestBody}, std::move(token));
}

}  // namespace Velmo::BGameApi::Api
