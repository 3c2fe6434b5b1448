#pragma once
#include <optional>
#include <string>

#include "api/events/level/LevelClient.h"
#include "api/events/level/ProgressLogRequest.h"
#include "api/events/level/ProgressLogWithoutAdIdsRequest.h"
#include "platform/engine/Task.h"

namespace Velmo::BLevelApi::Api {

// Posts a won game's level-progress record.
class IProgressLogRestControllerV2ApiSync : public virtual Client::IApiAccessor {
 public:
  virtual std::string SubmitProgress(std::optional<Model::ProgressLogRequest> progressLogRequest) = 0;
  virtual Client::ApiResponse<std::string> SubmitProgressWithHttpInfo(
      std::optional<Model::ProgressLogRequest> progressLogRequest) = 0;
  virtual std::string SubmitProgressWithoutAdIds(
      std::optional<Model::ProgressLogWithoutAdIdsRequest> progressLogWithoutAdIdsRequest) = 0;
  virtual Client::ApiResponse<std::string> SubmitProgressWithoutAdIdsWithHttpInfo(
      std::optional<Model::ProgressLogWithoutAdIdsRequest> progressLogWithoutAdIdsRequest) = 0;
};

class IProgressLogRestControllerV2ApiAsync : public virtual Client::IApiAccessor {
 public:
  virtual engine::Task<std::string> SubmitProgressAsync(std::optional<Model::ProgressLogRequest> progressLogRequest,
                                                        engine::CancellationToken token = {}) = 0;
  virtual engine::Task<Client::ApiResponse<std::string>> SubmitProgressWithHttpInfoAsync(
      std::optional<Model::ProgressLogRequest> progressLogRequest, engine::CancellationToken token = {}) = 0;
  virtual engine::Task<std::string> SubmitProgressWithoutAdIdsAsync(
      std::optional<Model::ProgressLogWithoutAdIdsRequest> progressLogWithoutAdIdsRequest,
      engine::CancellationToken token = {}) = 0;
  virtual engine::Task<Client::ApiResponse<std::string>> SubmitProgressWithoutAdIdsWithHttpInfoAsync(
      std::optional<Model::ProgressLogWithoutAdIdsRequest> progressLogWithoutAdIdsRequest,
      engine::CancellationToken token = {}) = 0;
};

class IProgressLogRestControllerV2Api : public IProgressLogRestControllerV2ApiSync,
                                        public IProgressLogRestControllerV2ApiAsync {};

// The level-progress service: a won game's record goes to "/v2/progress", or to
// "/v2/progress/without-ad-ids" when advertising ids may not be sent, as JSON with the
// "X-GAME-ID" key header and the bearer token. The answer's text is handed back unparsed.
class ProgressLogRestControllerV2Api : public Client::ApiAccessor, public IProgressLogRestControllerV2Api {
 public:
  using ApiAccessor::ApiAccessor;

  std::string SubmitProgress(std::optional<Model::ProgressLogRequest> progressLogRequest) override;
  Client::ApiResponse<std::string> SubmitProgressWithHttpInfo(
      std::optional<Model::ProgressLogRequest> progressLogRequest) override;
  engine::Task<std::string> SubmitProgressAsync(std::optional<Model::ProgressLogRequest> progressLogRequest,
                                                engine::CancellationToken token = {}) override;
  engine::Task<Client::ApiResponse<std::string>> SubmitProgressWithHttpInfoAsync(
      std::optional<Model::ProgressLogRequest> progressLogRequest, engine::CancellationToken token = {}) override;

  std::string SubmitProgressWithoutAdIds(
      std::optional<Model::ProgressLogWithoutAdIdsRequest> progressLogWithoutAdIdsRequest) override;
  Client::ApiResponse<std::string> SubmitProgressWithoutAdIdsWithHttpInfo(
      std::optional<Model::ProgressLogWithoutAdIdsRequest> progressLogWithoutAdIdsRequest) override;
  engine::Task<std::string> SubmitProgressWithoutAdIdsAsync(
      std::optional<Model::ProgressLogWithoutAdIdsRequest> progressLogWithoutAdIdsRequest,
      engine::CancellationToken token = {}) override;
  engine::Task<Client::ApiResponse<std::string>> SubmitProgressWithoutAdIdsWithHttpInfoAsync(
      std::optional<Model::ProgressLogWithoutAdIdsRequest> progressLogWithoutAdIdsRequest,
      engine::CancellationToken token = {}) override;
};

}  // namespace Velmo::BLevelApi::Api
