#pragma once
#include <optional>
#include <string>

#include "api/events/activity/ActivityClient.h"
#include "platform/engine/Task.h"

namespace Velmo::BActivityApi::Api {

// Creates and saves named activities.
class IActivityRestControllerApiSync : public virtual Client::IApiAccessor {
 public:
  virtual std::string Create(std::optional<std::string> name, std::optional<std::string> data) = 0;
  virtual Client::ApiResponse<std::string> CreateWithHttpInfo(std::optional<std::string> name,
                                                              std::optional<std::string> data) = 0;
  virtual std::string Create1(std::optional<std::string> name, std::optional<std::string> data) = 0;
  virtual Client::ApiResponse<std::string> Create1WithHttpInfo(std::optional<std::string> name,
                                                               std::optional<std::string> data) = 0;
  virtual std::string Save(std::optional<std::string> deviceId, std::optional<std::string> name,
                           std::optional<std::string> data) = 0;
  virtual Client::ApiResponse<std::string> SaveWithHttpInfo(std::optional<std::string> deviceId,
                                                            std::optional<std::string> name,
                                                            std::optional<std::string> data) = 0;
  virtual std::string Save1(std::optional<std::string> deviceId, std::optional<std::string> name,
                            std::optional<std::string> data) = 0;
  virtual Client::ApiResponse<std::string> Save1WithHttpInfo(std::optional<std::string> deviceId,
                                                             std::optional<std::string> name,
                                                             std::optional<std::string> data) = 0;
};

class IActivityRestControllerApiAsync : public virtual Client::IApiAccessor {
 public:
  virtual engine::Task<std::string> CreateAsync(std::optional<std::string> name, std::optional<std::string> data,
                                                engine::CancellationToken token = {}) = 0;
  virtual engine::Task<Client::ApiResponse<std::string>> CreateWithHttpInfoAsync(
      std::optional<std::string> name, std::optional<std::string> data, engine::CancellationToken token = {}) = 0;
  virtual engine::Task<std::string> Create1Async(std::optional<std::string> name, std::optional<std::string> data,
                                                 engine::CancellationToken token = {}) = 0;
  virtual engine::Task<Client::ApiResponse<std::string>> Create1WithHttpInfoAsync(
      std::optional<std::string> name, std::optional<std::string> data, engine::CancellationToken token = {}) = 0;
  virtual engine::Task<std::string> SaveAsync(std::optional<std::string> deviceId, std::optional<std::string> name,
                                              std::optional<std::string> data,
                                              engine::CancellationToken token = {}) = 0;
  virtual engine::Task<Client::ApiResponse<std::string>> SaveWithHttpInfoAsync(
      std::optional<std::string> deviceId, std::optional<std::string> name, std::optional<std::string> data,
      engine::CancellationToken token = {}) = 0;
  virtual engine::Task<std::string> Save1Async(std::optional<std::string> deviceId, std::optional<std::string> name,
                                               std::optional<std::string> data,
                                               engine::CancellationToken token = {}) = 0;
  virtual engine::Task<Client::ApiResponse<std::string>> Save1WithHttpInfoAsync(
      std::optional<std::string> deviceId, std::optional<std::string> name, std::optional<std::string> data,
      engine::CancellationToken token = {}) = 0;
};

class IActivityRestControllerApi : public IActivityRestControllerApiSync, public IActivityRestControllerApiAsync {};

// The activity service. Every value travels in the query string of a POST without a body, and
// the answer's text is handed back unparsed. Create and Save use the "/v1.0.8/" paths, Create1
// and Save1 the "/v2/" ones; otherwise the two versions send the same request. Every parameter
// is required (an empty text counts as given).
class ActivityRestControllerApi : public Client::ApiAccessor, public IActivityRestControllerApi {
 public:
  using ApiAccessor::ApiAccessor;

  // POST /v1.0.8/activities?name=..&data=..
  std::string Create(std::optional<std::string> name, std::optional<std::string> data) override;
  Client::ApiResponse<std::string> CreateWithHttpInfo(std::optional<std::string> name,
                                                      std::optional<std::string> data) override;
  engine::Task<std::string> CreateAsync(std::optional<std::string> name, std::optional<std::string> data,
                                        engine::CancellationToken token = {}) override;
  engine::Task<Client::ApiResponse<std::string>> CreateWithHttpInfoAsync(std::optional<std::string> name,
                                                                         std::optional<std::string> data,
                                                                         engine::CancellationToken token = {}) override;

  // POST /v2/activities?name=..&data=..
  std::string Create1(std::optional<std::string> name, std::optional<std::string> data) override;
  Client::ApiResponse<std::string> Create1WithHttpInfo(std::optional<std::string> name,
                                                       std::optional<std::string> data) override;
  engine::Task<std::string> Create1Async(std::optional<std::string> name, std::optional<std::string> data,
                                         engine::CancellationToken token = {}) override;
  engine::Task<Client::ApiResponse<std::string>> Create1WithHttpInfoAsync(
      std::optional<std::string> name, std::optional<std::string> data, engine::CancellationToken token = {}) override;

  // POST /v1.0.8/activities/save?deviceId=..&name=..&data=..
  std::string Save(std::optional<std::string> deviceId, std::optional<std::string> name,
                   std::optional<std::string> data) override;
  Client::ApiResponse<std::string> SaveWithHttpInfo(std::optional<std::string> deviceId,
                                                    std::optional<std::string> name,
                                                    std::optional<std::string> data) override;
  engine::Task<std::string> SaveAsync(std::optional<std::string> deviceId, std::optional<std::string> name,
                                      std::optional<std::string> data, engine::CancellationToken token = {}) override;
  engine::Task<Client::ApiResponse<std::string>> SaveWithHttpInfoAsync(std::optional<std::string> deviceId,
                                                                       std::optional<std::string> name,
                                                                       std::optional<std::string> data,
                                                                       engine::CancellationToken token = {}) override;

  // POST /v2/activities/save?deviceId=..&name=..&data=..
  std::string Save1(std::optional<std::string> deviceId, std::optional<std::string> name,
                    std::optional<std::string> data) override;
  Client::ApiResponse<std::string> Save1WithHttpInfo(std::optional<std::string> deviceId,
                                                     std::optional<std::string> name,
                                                     std::optional<std::string> data) override;
  engine::Task<std::string> Save1Async(std::optional<std::string> deviceId, std::optional<std::string> name,
                                       std::optional<std::string> data, engine::CancellationToken token = {}) override;
  engine::Task<Client::ApiResponse<std::string>> Save1WithHttpInfoAsync(std::optional<std::string> deviceId,
                                                                        std::optional<std::string> name,
                                                                        std::optional<std::string> data,
                                                                        engine::CancellationToken token = {}) override;
};

}  // namespace Velmo::BActivityApi::Api
