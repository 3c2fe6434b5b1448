#include "api/game/EventLogRestControllerApi.h"

namespace Velmo::BGameApi::Api {

using Velmo::Client::ApiResponse;
using Velmo::Client::Json;
using Velmo::Client::JsonMap;
using Velmo::Client::RequestOptions;
using Velmo::Client::Verb;

namespace {
constexpr const char* kClass = "EventLogRestControllerApi";
constexpr const char* kIndexAdEvent = "IndexAdEvent";
constexpr const char* kIndexAdEventPath = "/v1/eventlog/index";
constexpr const char* kIndexEvent = "IndexEvent";
constexpr const char* kIndexEventPath = "/v1/eventlog/index/{indexName}";
}  // namespace

RequestOptions EventLogRestControllerApi::IndexAdEventOptions(const std::optional<JsonMap>& requestBody) const {
  return JsonBodyOptions(requestBody, "requestBody", kClass, kIndexAdEvent);
}

RequestOptions EventLogRestControllerApi::IndexEventOptions(const std::optional<std::string>& indexName,
                                                            const std::optional<JsonMap>& requestBody) const {
  RequireParameter(indexName, "indexName", kClass, kIndexEvent);
  auto options = JsonBodyOptions(requestBody, "requestBody", kClass, kIndexEvent);
  AddPathParameter(options, "indexName", *indexName);
  return options;
}

Json EventLogRestControllerApi::IndexAdEvent(std::optional<JsonMap> requestBody) {
  return DataOf(IndexAdEventWithHttpInfo(std::move(requestBody)), kIndexAdEvent);
}

ApiResponse<Json> EventLogRestControllerApi::IndexAdEventWithHttpInfo(std::optional<JsonMap> requestBody) {
  return Call<Json>(Verb::Post, kIndexAdEvent, kIndexAdEventPath, IndexAdEventOptions(requestBody));
}

Json EventLogRestControllerApi::IndexEvent(std::optional<std::string> indexName, std::optional<JsonMap> requestBody) {
  return DataOf(IndexEventWithHttpInfo(std::move(indexName), std::move(requestBody)), kIndexEvent);
}

ApiResponse<Json> EventLogRestControllerApi::IndexEventWithHttpInfo(std::optional<std::string> indexName,
                                                                    std::optional<JsonMap> requestBody) {
  return Call<Json>(Verb::Post, kIndexEvent, kIndexEventPath, IndexEventOptions(indexName, requestBody));
}

engine::Task<Json> EventLogRestControllerApi::IndexAdEventAsync(std::optional<JsonMap> requestBody,
                                                                engine::CancellationToken token) {
  co_return DataOf(co_await IndexAdEventWithHttpInfoAsync(std::move(requestBody), std::move(token)), kIndexAdEvent);
}

engine::Task<ApiResponse<Json>> EventLogRestControllerApi::IndexAdEventWithHttpInfoAsync(
    std::optional<JsonMap> requestBody, engine::CancellationToken token) {
  co_return co_await CallAsync<Json>(Verb::Post, kIndexAdEvent, kIndexAdEventPath, IndexAdEventOptions(requestBody),
                                     std::move(token));
}

engine::Task<Json> EventLogRestControllerApi::IndexEventAsync(std::optional<std::string> indexName,
                                                              std::optional<JsonMap> requestBody,
                                                              engine::CancellationToken token) {
  co_return DataOf(co_await IndexEventWithHttpInfoAsync(std::move(indexName), std::move(requestBody), std::move(token)),
                   kIndexEvent);
}

engine::Task<ApiResponse<Json>> EventLogRestControllerApi::IndexEventWithHttpInfoAsync(
    std::optional<std::string> indexName, std::optional<JsonMap> requestBody, engine::CancellationToken token) {
  co_return co_await CallAsync<Json>(Verb::Post, kIndexEvent, kIndexEventPath, IndexEventOptions(indexName, requestBody),
                                     std::move(token));
}

}  // namespace Velmo::BGameApi::Api
