#pragma once
#include <optional>
#include <string>

#include "api/config/configservice/BuildInfo.h"
#include "api/config/configservice/ConfigClient.h"
#include "platform/engine/Task.h"

namespace Velmo::BConfigApi::Api {

// Reads, stores and updates the build information of app releases.
class IBuildInfoRestControllerApiSync : public virtual Client::IApiAccessor {
 public:
  virtual std::optional<Model::BuildInfo> Get(std::optional<Model::BuildInfo> info) = 0;
  virtual Client::ApiResponse<Model::BuildInfo> GetWithHttpInfo(std::optional<Model::BuildInfo> info) = 0;
  virtual std::optional<Model::BuildInfo> Save2(std::optional<Model::BuildInfo> buildInfo) = 0;
  virtual Client::ApiResponse<Model::BuildInfo> Save2WithHttpInfo(std::optional<Model::BuildInfo> buildInfo) = 0;
  virtual std::optional<Model::BuildInfo> Update(
      std::optional<Model::BuildInfo> info, std::optional<Model::BuildInfo> buildInfo) = 0;
  virtual Client::ApiResponse<Model::BuildInfo> UpdateWithHttpInfo(
      std::optional<Model::BuildInfo> info, std::optional<Model::BuildInfo> buildInfo) = 0;
};

class IBuildInfoRestControllerApiAsync : public virtual Client::IApiAccessor {
 public:
  virtual engine::Task<std::optional<Model::BuildInfo>> GetAsync(
      std::optional<Model::BuildInfo> info, engine::CancellationToken token = {}) = 0;
  virtual engine::Task<Client::ApiResponse<Model::BuildInfo>> GetWithHttpInfoAsync(
      std::optional<Model::BuildInfo> info, engine::CancellationToken token = {}) = 0;
  virtual engine::Task<std::optional<Model::BuildInfo>> Save2Async(
      std::optional<Model::BuildInfo> buildInfo, engine::CancellationToken token = {}) = 0;
  virtual engine::Task<Client::ApiResponse<Model::BuildInfo>> Save2WithHttpInfoAsync(
      std::optional<Model::BuildInfo> buildInfo, engine::CancellationToken token = {}) = 0;
  virtual engine::Task<std::optional<Model::BuildInfo>> UpdateAsync(
      std::optional<Model::BuildInfo> info, std::optional<Model::BuildInfo> buildInfo,
      engine::CancellationToken token = {}) = 0;
  virtual engine::Task<Client::ApiResponse<Model::BuildInfo>> UpdateWithHttpInfoAsync(
      std::optional<Model::BuildInfo> info, std::optional<Model::BuildInfo> buildInfo,
      engine::CancellationToken token = {}) = 0;
};

class IBuildInfoRestControllerApi : public IBuildInfoRestControllerApiSync, public IBuildInfoRestControllerApiAsync {};

// The build information of app releases. Get and Update address a release by the text form of a
// BuildInfo (its ToString, escaped into one path segment), not by its JSON; Save2 and Update send
// a BuildInfo as the JSON body. Every operation sends the game-id header and the bearer token.
class BuildInfoRestControllerApi : public Client::ApiAccessor, public IBuildInfoRestControllerApi {
 public:
  using ApiAccessor::ApiAccessor;

  std::optional<Model::BuildInfo> Get(std::optional<Model::BuildInfo> info) override;
  Client::ApiResponse<Model::BuildInfo> GetWithHttpInfo(std::optional<Model::BuildInfo> info) override;
  engine::Task<std::optional<Model::BuildInfo>> GetAsync(
      std::optional<Model::BuildInfo> info, engine::CancellationToken token = {}) override;
  engine::Task<Client::ApiResponse<Model::BuildInfo>> GetWithHttpInfoAsync(
      std::optional<Model::BuildInfo> info, engine::CancellationToken token = {}) override;

  std::optional<Model::BuildInfo> Save2(std::optional<Model::BuildInfo> buildInfo) override;
  Client::ApiResponse<Model::BuildInfo> Save2WithHttpInfo(std::optional<Model::BuildInfo> buildInfo) override;
  engine::Task<std::optional<Model::BuildInfo>> Save2Async(
      std::optional<Model::BuildInfo> buildInfo, engine::CancellationToken token = {}) override;
  engine::Task<Client::ApiResponse<Model::BuildInfo>> Save2WithHttpInfoAsync(
      std::optional<Model::BuildInfo> buildInfo, engine::CancellationToken token = {}) override;

  std::optional<Model::BuildInfo> Update(
      std::optional<Model::BuildInfo> info, std::optional<Model::BuildInfo> buildInfo) override;
  Client::ApiResponse<Model::BuildInfo> UpdateWithHttpInfo(
      std::optional<Model::BuildInfo> info, std::optional<Model::BuildInfo> buildInfo) override;
  engine::Task<std::optional<Model::BuildInfo>> UpdateAsync(
      std::optional<Model::BuildInfo> info, std::optional<Model::BuildInfo> buildInfo,
      engine::CancellationToken token = {}) override;
  engine::Task<Client::ApiResponse<Model::BuildInfo>> UpdateWithHttpInfoAsync(
      std::optional<Model::BuildInfo> info, std::optional<Model::BuildInfo> buildInfo,
      engine::CancellationToken token = {}) override;
};

}  // namespace Velmo::BConfigApi::Api
