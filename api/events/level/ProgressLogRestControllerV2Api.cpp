#include "api/events/level/ProgressLogRestControllerV2Api.h"

#include <utility>

namespace Velmo::BLevelApi::Api {
namespace {

using Velmo::Client::ApiResponse;
using Velmo::Client::Verb;

constexpr std::string_view kClassName = "ProgressLogRestControllerV2Api";
constexpr std::string_view kProgressPath = "/v2/progress";
constexpr std::string_view kWithoutAdIdsPath = "/v2/progress/without-ad-ids";
constexpr std::string_view kSubmitProgress = "SubmitProgress";
constexpr std::string_view kSubmitWithoutAdIds = "SubmitProgressWithoutAdIds";

}  // namespace

// Both operations build the same request around their own record.
template <class Record>
Velmo::Client::RequestOptions ProgressLogRestControllerV2Api::ProgressOptions(const std::optional<Record>& record,
                                                                              std::string_view parameterName,
                                                                              std::string_view operationName) const {
  RequireParameter(record, parameterName, kClassName, operationName);
  auto options = NewOptions({"application/json"});
  options.Data = *record;
  AddApiKeyHeader(options, "X-GAME-ID");
  AddBearerToken(options);
  return options;
}

std::string ProgressLogRestControllerV2Api::SubmitProgress(
    std::optional<Model::ProgressLogRequest> progressLogRequest) {
  return DataOf(SubmitProgressWithHttpInfo(std::move(progressLogRequest)), kSubmitProgress);
}

ApiResponse<std::string> ProgressLogRestControllerV2Api::SubmitProgressWithHttpInfo(
    std::optional<Model::ProgressLogRequest> progressLogRequest) {
  return Call<std::string>(Verb::Post, kSubmitProgress, kProgressPath,
                           ProgressOptions(progressLogRequest, "progressLogRequest", kSubmitProgress));
}

engine::Task<std::string> ProgressLogRestControllerV2Api::SubmitProgressAsync(
    std::optional<Model::ProgressLogRequest> progressLogRequest, engine::CancellationToken token) {
  co_return DataOf(co_await SubmitProgressWithHttpInfoAsync(std::move(progressLogRequest), std::move(token)),
                   kSubmitProgress);
}

engine::Task<ApiResponse<std::string>> ProgressLogRestControllerV2Api::SubmitProgressWithHttpInfoAsync(
    std::optional<Model::ProgressLogRequest> progressLogRequest, engine::CancellationToken token) {
  co_return co_await CallAsync<std::string>(Verb::Post, std::string(kSubmitProgress), std::string(kProgressPath),
                                            ProgressOptions(progressLogRequest, "progressLogRequest", kSubmitProgress),
                                            std::move(token));
}

std::string ProgressLogRestControllerV2Api::SubmitProgressWithoutAdIds(
    std::optional<Model::ProgressLogWithoutAdIdsRequest> progressLogWithoutAdIdsRequest) {
  return DataOf(SubmitProgressWithoutAdIdsWithHttpInfo(std::move(progressLogWithoutAdIdsRequest)), kSubmitWithoutAdIds);
}

ApiResponse<std::string> ProgressLogRestControllerV2Api::SubmitProgressWithoutAdIdsWithHttpInfo(
    std::optional<Model::ProgressLogWithoutAdIdsRequest> progressLogWithoutAdIdsRequest) {
  return Call<std::string>(
      Verb::Post, kSubmitWithoutAdIds, kWithoutAdIdsPath,
      ProgressOptions(progressLogWithoutAdIdsRequest, "progressLogWithoutAdIdsRequest", kSubmitWithoutAdIds));
}

engine::Task<std::string> ProgressLogRestControllerV2Api::SubmitProgressWithoutAdIdsAsync(
    std::optional<Model::ProgressLogWithoutAdIdsRequest> progressLogWithoutAdIdsRequest,
    engine::CancellationToken token) {
  co_return DataOf(
      co_await SubmitProgressWithoutAdIdsWithHttpInfoAsync(std::move(progressLogWithoutAdIdsRequest), std::move(token)),
      kSubmitWithoutAdIds);
}

engine::Task<ApiResponse<std::string>> ProgressLogRestControllerV2Api::SubmitProgressWithoutAdIdsWithHttpInfoAsync(
    std::optional<Model::ProgressLogWithoutAdIdsRequest> progressLogWithoutAdIdsRequest,
    engine::CancellationToken token) {
  co_return co_await CallAsync<std::string>(
      Verb::Post, std::string(kSubmitWithoutAdIds), std::string(kWithoutAdIdsPath),
      ProgressOptions(progressLogWithoutAdIdsRequest, "progressLogWithoutAdIdsRequest", kSubmitWithoutAdIds),
      std::move(token));
}

}  // namespace Velmo::BLevelApi::Api
