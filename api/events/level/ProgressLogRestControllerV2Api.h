#pragma once
#include <optional>
#include <string>

#include "api/events/level/LevelClient.h"
#include "api/events/level/ProgressLogRequests.h"
#include "platform/engine/Cancellation.h"
#include "platform/engine/Task.h"

namespace Velmo::BLevelApi::Api {

// The blocking forms of the level-progress operations.
class IProgressLogRestControllerV2ApiSync {
 public:
  virtual ~IProgressLogRestControllerV2ApiSync() = default;
  virtual std::string SubmitProgress(std::optional<Model::ProgressLogRequest> progressLogRequest) = 0;
  virtual Velmo::Client::ApiResponse<std::string> SubmitProgressWithHttpInfo(
      std::optional<Model::ProgressLogRequest> progressLogRequest) = 0;
  virtual std::string SubmitProgressWithoutAdIds(
      std::optional<Model::ProgressLogWithoutAdIdsRequest> progressLogWithoutAdIdsRequest) = 0;
  virtual Velmo::Client::ApiResponse<std::string> SubmitProgressWithoutAdIdsWithHttpInfo(
      std::optional<Model::ProgressLogWithoutAdIdsRequest> progressLogWithoutAdIdsRequest) = 0;
};

// The task forms: every failure, the missing body included, arrives through the task.
class IProgressLogRestControllerV2ApiAsync {
 public:
  virtual ~IProgressLogRestControllerV2ApiAsync() = default;
  virtual engine::Task<std::string> SubmitProgressAsync(std::optional<Model::ProgressLogRequest> progressLogRequest,
                                                        engine::CancellationToken token = {}) = 0;
  virtual engine::Task<Velmo::Client::ApiResponse<std::string>> SubmitProgressWithHttpInfoAsync(
      std::optional<Model::ProgressLogRequest> progressLogRequest, engine::CancellationToken token = {}) = 0;
  virtual engine::Task<std::string> SubmitProgressWithoutAdIdsAsync(
      std::optional<Model::ProgressLogWithoutAdIdsRequest> progressLogWithoutAdIdsRequest,
      engine::CancellationToken token = {}) = 0;
  virtual engine::Task<Velmo::Client::ApiResponse<std::string>> SubmitProgressWithoutAdIdsWithHttpInfoAsync(
      std::optional<Model::ProgressLogWithoutAdIdsRequest> progressLogWithoutAdIdsRequest,
      engine::CancellationToken token = {}) = 0;
};

class IProgressLogRestControllerV2Api : public IProgressLogRestControllerV2ApiSync,
                                        public IProgressLogRestControllerV2ApiAsync {};

// The level-progress service: a won game's record goes to "/v2/progress", or to
// "/v2/progress/without-ad-ids" when advertising ids may not be sent. Both post the record as
// JSON with the "X-GAME-ID" key header and the bearer token of the configuration, and answer
// with text that is handed back unparsed. A status of 400 or more raises this copy's
// ApiException "Error calling <operation>: <body>"; nothing retries.
class ProgressLogRestControllerV2Api : public ::Velmo::BLevelApi::Client::ApiAccessor,
                                       public IProgressLogRestControllerV2Api {
 public:
  using ApiAccessor::ApiAccessor;

  std::string SubmitProgress(std::optional<Model::ProgressLogRequest> progressLogRequest) override;
  Velmo::Client::ApiResponse<std::string> SubmitProgressWithHttpInfo(
      std::optional<Model::ProgressLogRequest> progressLogRequest) override;
  engine::Task<std::string> SubmitProgressAsync(std::optional<Model::ProgressLogRequest> progressLogRequest,
                                                engine::CancellationToken token = {}) override;
  engine::Task<Velmo::Client::ApiResponse<std::string>> SubmitProgressWithHttpInfoAsync(
      std::optional<Model::ProgressLogRequest> progressLogRequest, engine::CancellationToken token = {}) override;

  std::string SubmitProgressWithoutAdIds(
      std::optional<Model::ProgressLogWithoutAdIdsRequest> progressLogWithoutAdIdsRequest) override;
  Velmo::Client::ApiResponse<std::string> SubmitProgressWithoutAdIdsWithHttpInfo(
      std::optional<Model::ProgressLogWithoutAdIdsRequest> progressLogWithoutAdIdsRequest) override;
  engine::Task<std::string> SubmitProgressWithoutAdIdsAsync(
      std::optional<Model::ProgressLogWithoutAdIdsRequest> progressLogWithoutAdIdsRequest,
      engine::CancellationToken token = {}) override;
  engine::Task<Velmo::Client::ApiResponse<std::string>> SubmitProgressWithoutAdIdsWithHttpInfoAsync(
      std::optional<Model::ProgressLogWithoutAdIdsRequest> progressLogWithoutAdIdsRequest,
      engine::CancellationToken token = {}) override;

 private:
  template <class Record>
  Velmo::Client::RequestOptions ProgressOptions(const std::optional<Record>& record, std::string_view parameterName,
                                                std::string_view operationName) const;
};

}  // namespace Velmo::BLevelApi::Api
