#include "api/events/level/ProgressLogRestControllerV2Api.h"

#include <utility>

namespace Velmo::BLevelApi::Api {
using Velmo::Client::Identity;
using Velmo::Client::Place;
using Velmo::Client::Verb;

namespace {
const Velmo::Client::Operation kSubmitProgress{.className = "ProgressLogRestControllerV2Api",
                                               .name = "SubmitProgress",
                                               .verb = Verb::Post,
                                               .path = "/v2/progress",
                                               .parameters = {{"progressLogRequest", Place::Body, true}},
                                               .contentTypes = {"application/json"},
                                               .identity = Identity::GameIdAndBearer};
const Velmo::Client::Operation kSubmitProgressWithoutAdIds{
    .className = "ProgressLogRestControllerV2Api",
    .name = "SubmitProgressWithoutAdIds",
    .verb = Verb::Post,
    .path = "/v2/progress/without-ad-ids",
    .parameters = {{"progressLogWithoutAdIdsRequest", Place::Body, true}},
    .contentTypes = {"application/json"},
    .identity = Identity::GameIdAndBearer};
}  // namespace

std::string ProgressLogRestControllerV2Api::SubmitProgress(
    std::optional<Model::ProgressLogRequest> progressLogRequest) {
  return Data(SubmitProgressWithHttpInfo(std::move(progressLogRequest)), kSubmitProgress);
}
Client::ApiResponse<std::string> ProgressLogRestControllerV2Api::SubmitProgressWithHttpInfo(
    std::optional<Model::ProgressLogRequest> progressLogRequest) {
  return Send<std::string>(kSubmitProgress, {progressLogRequest});
}
engine::Task<std::string> ProgressLogRestControllerV2Api::SubmitProgressAsync(
    std::optional<Model::ProgressLogRequest> progressLogRequest, engine::CancellationToken token) {
  return DataAsync(SubmitProgressWithHttpInfoAsync(std::move(progressLogRequest), std::move(token)), kSubmitProgress);
}
engine::Task<Client::ApiResponse<std::string>> ProgressLogRestControllerV2Api::SubmitProgressWithHttpInfoAsync(
    std::optional<Model::ProgressLogRequest> progressLogRequest, engine::CancellationToken token) {
  return SendAsync<std::string>(kSubmitProgress, {progressLogRequest}, std::move(token));
}

std::string ProgressLogRestControllerV2Api::SubmitProgressWithoutAdIds(
    std::optional<Model::ProgressLogWithoutAdIdsRequest> progressLogWithoutAdIdsRequest) {
  return Data(SubmitProgressWithoutAdIdsWithHttpInfo(std::move(progressLogWithoutAdIdsRequest)),
              kSubmitProgressWithoutAdIds);
}
Client::ApiResponse<std::string> ProgressLogRestControllerV2Api::SubmitProgressWithoutAdIdsWithHttpInfo(
    std::optional<Model::ProgressLogWithoutAdIdsRequest> progressLogWithoutAdIdsRequest) {
  return Send<std::string>(kSubmitProgressWithoutAdIds, {progressLogWithoutAdIdsRequest});
}
engine::Task<std::string> ProgressLogRestControllerV2Api::SubmitProgressWithoutAdIdsAsync(
    std::optional<Model::ProgressLogWithoutAdIdsRequest> progressLogWithoutAdIdsRequest,
    engine::CancellationToken token) {
  return DataAsync(
      SubmitProgressWithoutAdIdsWithHttpInfoAsync(std::move(progressLogWithoutAdIdsRequest), std::move(token)),
      kSubmitProgressWithoutAdIds);
}
engine::Task<Client::ApiResponse<std::string>>
ProgressLogRestControllerV2Api::SubmitProgressWithoutAdIdsWithHttpInfoAsync(
    std::optional<Model::ProgressLogWithoutAdIdsRequest> progressLogWithoutAdIdsRequest,
    engine::CancellationToken token) {
  return SendAsync<std::string>(kSubmitProgressWithoutAdIds, {progressLogWithoutAdIdsRequest}, std::move(token));
}

}  // namespace Velmo::BLevelApi::Api
