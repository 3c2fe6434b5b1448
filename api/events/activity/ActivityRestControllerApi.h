#pragma once
#include <optional>
#include <string>
#include <string_view>

#include "api/events/activity/ActivityClient.h"
#include "platform/engine/Cancellation.h"
#include "platform/engine/Task.h"

namespace Velmo::BActivityApi::Api {

// The blocking forms of the activity operations.
class IActivityRestControllerApiSync {
 public:
  virtual ~IActivityRestControllerApiSync() = default;
  virtual std::string Create(std::optional<std::string> name, std::optional<std::string> data) = 0;
  virtual Velmo::Client::ApiResponse<std::string> CreateWithHttpInfo(std::optional<std::string> name,
                                                                     std::optional<std::string> data) = 0;
  virtual std::string Create1(std::optional<std::string> name, std::optional<std::string> data) = 0;
  virtual Velmo::Client::ApiResponse<std::string> Create1WithHttpInfo(std::optional<std::string> name,
                                                                      std::optional<std::string> data) = 0;
  virtual std::string Save(std::optional<std::string> deviceId, std::optional<std::string> name,
                           std::optional<std::string> data) = 0;
  virtual Velmo::Client::ApiResponse<std::string> SaveWithHttpInfo(std::optional<std::string> deviceId,
                                                                   std::optional<std::string> name,
                                                                   std::optional<std::string> data) = 0;
  virtual std::string Save1(std::optional<std::string> deviceId, std::optional<std::string> name,
                            std::optional<std::string> data) = 0;
  virtual Velmo::Client::ApiResponse<std::string> Save1WithHttpInfo(std::optional<std::string> deviceId,
                                                                    std::optional<std::string> name,
                                                                    std::optional<std::string> data) = 0;
};

// The task forms: every failure, a missing parameter included, arrives through the task.
class IActivityRestControllerApiAsync {
 public:
  virtual ~IActivityRestControllerApiAsync() = default;
  virtual engine::Task<std::string> CreateAsync(std::optional<std::string> name, std::optional<std::string> data,
                                                engine::CancellationToken token = {}) = 0;
  virtual engine::Task<Velmo::Client::ApiResponse<std::string>> CreateWithHttpInfoAsync(
      std::optional<std::string> name, std::optional<std::string> data, engine::CancellationToken token = {}) = 0;
  virtual engine::Task<std::string> Create1Async(std::optional<std::string> name, std::optional<std::string> data,
                                                 engine::CancellationToken token = {}) = 0;
  virtual engine::Task<Velmo::Client::ApiResponse<std::string>> Create1WithHttpInfoAsync(
      std::optional<std::string> name, std::optional<std::string> data, engine::CancellationToken token = {}) = 0;
  virtual engine::Task<std::string> SaveAsync(std::optional<std::string> deviceId, std::optional<std::string> name,
                                              std::optional<std::string> data,
                                              engine::CancellationToken token = {}) = 0;
  virtual engine::Task<Velmo::Client::ApiResponse<std::string>> SaveWithHttpInfoAsync(
      std::optional<std::string> deviceId, std::optional<std::string> name, std::optional<std::string> data,
      engine::CancellationToken token = {}) = 0;
  virtual engine::Task<std::string> Save1Async(std::optional<std::string> deviceId, std::optional<std::string> name,
                                               std::optional<std::string> data,
                                               engine::CancellationToken token = {}) = 0;
  virtual engine::Task<Velmo::Client::ApiResponse<std::string>> Save1WithHttpInfoAsync(
      std::optional<std::string> deviceId, std::optional<std::string> name, std::optional<std::string> data,
      engine::CancellationToken token = {}) = 0;
};

class IActivityRestControllerApi : public IActivityRestControllerApiSync, public IActivityRestControllerApiAsync {};

// The activity service. Every value travels in the query string of a POST without a body, and
// the answer is the body text, unparsed. Create and Save use the "/v1.0.8/" paths, Create1 and
// Save1 the "/v2/" ones; otherwise the two versions send the same request. Every parameter is
// required (an empty text counts as given); a status of 400 or more raises this copy's
// ApiException "Error calling <operation>: <body>".
class ActivityRestControllerApi : public ::Velmo::BActivityApi::Client::ApiAccessor, public IActivityRestControllerApi {
 public:
  using ApiAccessor::ApiAccessor;

  // POST /v1.0.8/activities?name=..&data=..
  std::string Create(std::optional<std::string> name, std::optional<std::string> data) override;
  Velmo::Client::ApiResponse<std::string> CreateWithHttpInfo(std::optional<std::string> name,
                                                             std::optional<std::string> data) override;
  engine::Task<std::string> CreateAsync(std::optional<std::string> name, std::optional<std::string> data,
                                        engine::CancellationToken token = {}) override;
  engine::Task<Velmo::Client::ApiResponse<std::string>> CreateWithHttpInfoAsync(
      std::optional<std::string> name, std::optional<std::string> data, engine::CancellationToken token = {}) override;

  // POST /v2/activities?name=..&data=..
  std::string Create1(std::optional<std::string> name, std::optional<std::string> data) override;
  Velmo::Client::ApiResponse<std::string> Create1WithHttpInfo(std::optional<std::string> name,
                                                              std::optional<std::string> data) override;
  engine::Task<std::string> Create1Async(std::optional<std::string> name, std::optional<std::string> data,
                                         engine::CancellationToken token = {}) override;
  engine::Task<Velmo::Client::ApiResponse<std::string>> Create1WithHttpInfoAsync(
      std::optional<std::string> name, std::optional<std::string> data, engine::CancellationToken token = {}) override;

  // POST /v1.0.8/activities/save?deviceId=..&name=..&data=..
  std::string Save(std::optional<std::string> deviceId, std::optional<std::string> name,
                   std::optional<std::string> data) override;
  Velmo::Client::ApiResponse<std::string> SaveWithHttpInfo(std::optional<std::string> deviceId,
                                                           std::optional<std::string> name,
                                                           std::optional<std::string> data) override;
  engine::Task<std::string> SaveAsync(std::optional<std::string> deviceId, std::optional<std::string> name,
                                      std::optional<std::string> data, engine::CancellationToken token = {}) override;
  engine::Task<Velmo::Client::ApiResponse<std::string>> SaveWithHttpInfoAsync(
      std::optional<std::string> deviceId, std::optional<std::string> name, std::optional<std::string> data,
      engine::CancellationToken token = {}) override;

  // POST /v2/activities/save?deviceId=..&name=..&data=..
  std::string Save1(std::optional<std::string> deviceId, std::optional<std::string> name,
                    std::optional<std::string> data) override;
  Velmo::Client::ApiResponse<std::string> Save1WithHttpInfo(std::optional<std::string> deviceId,
                                                            std::optional<std::string> name,
                                                            std::optional<std::string> data) override;
  engine::Task<std::string> Save1Async(std::optional<std::string> deviceId, std::optional<std::string> name,
                                       std::optional<std::string> data, engine::CancellationToken token = {}) override;
  engine::Task<Velmo::Client::ApiResponse<std::string>> Save1WithHttpInfoAsync(
      std::optional<std::string> deviceId, std::optional<std::string> name, std::optional<std::string> data,
      engine::CancellationToken token = {}) override;

 private:
  // The options of either version; operationName goes into the missing-parameter message.
  Velmo::Client::RequestOptions CreateOptions(const std::optional<std::string>& name,
                                              const std::optional<std::string>& data,
                                              std::string_view operationName) const;
  Velmo::Client::RequestOptions SaveOptions(const std::optional<std::string>& deviceId,
                                            const std::optional<std::string>& name,
                                            const std::optional<std::string>& data,
                                            std::string_view operationName) const;
};

}  // namespace Velmo::BActivityApi::Api
