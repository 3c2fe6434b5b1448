#pragma once
#include <optional>
#include <string>

#include "api/config/configservice/ConfigClient.h"
#include "api/config/configservice/ProfilerLog.h"
#include "platform/engine/Task.h"

namespace Velmo::BConfigApi::Api {

// Uploads profiler logs.
class IProfilerLogRestControllerApiSync : public virtual Client::IApiAccessor {
 public:
  virtual std::string Save(std::optional<Model::ProfilerLog> profilerLog) = 0;
  virtual Client::ApiResponse<std::string> SaveWithHttpInfo(std::optional<Model::ProfilerLog> profilerLog) = 0;
};

class IProfilerLogRestControllerApiAsync : public virtual Client::IApiAccessor {
 public:
  virtual engine::Task<std::string> SaveAsync(
      std::optional<Model::ProfilerLog> profilerLog, engine::CancellationToken token = {}) = 0;
  virtual engine::Task<Client::ApiResponse<std::string>> SaveWithHttpInfoAsync(
      std::optional<Model::ProfilerLog> profilerLog, engine::CancellationToken token = {}) = 0;
};

class IProfilerLogRestControllerApi : public IProfilerLogRestControllerApiSync,
                                      public IProfilerLogRestControllerApiAsync {};

// Uploads one profiler log as JSON with the game-id header and the bearer token of its
// configuration; the answer is the service's body as it came, never read as JSON.
class ProfilerLogRestControllerApi : public Client::ApiAccessor, public IProfilerLogRestControllerApi {
 public:
  using ApiAccessor::ApiAccessor;

  std::string Save(std::optional<Model::ProfilerLog> profilerLog) override;
  Client::ApiResponse<std::string> SaveWithHttpInfo(std::optional<Model::ProfilerLog> profilerLog) override;
  engine::Task<std::string> SaveAsync(
      std::optional<Model::ProfilerLog> profilerLog, engine::CancellationToken token = {}) override;
  engine::Task<Client::ApiResponse<std::string>> SaveWithHttpInfoAsync(
      std::optional<Model::ProfilerLog> profilerLog, engine::CancellationToken token = {}) override;
};

}  // namespace Velmo::BConfigApi::Api
