#pragma once
#include <optional>
#include <string>

#include "api/client/model/Json.h"
#include "api/game/GameClient.h"
#include "platform/engine/Task.h"

namespace Velmo::BGameApi::Api {

// Indexes ad events (POST "/v1/eventlog/index") and events of a named index (POST
// "/v1/eventlog/index/{indexName}"). Each event is a map written as one JSON object, its keys as
// given; the answer is any JSON value. Game-id header and bearer token from the configuration.
class IEventLogRestControllerApiSync : public virtual Client::IApiAccessor {
 public:
  virtual Velmo::Client::Json IndexAdEvent(std::optional<Velmo::Client::JsonMap> requestBody) = 0;
  virtual Client::ApiResponse<Velmo::Client::Json> IndexAdEventWithHttpInfo(
      std::optional<Velmo::Client::JsonMap> requestBody) = 0;
  virtual Velmo::Client::Json IndexEvent(std::optional<std::string> indexName,
                                         std::optional<Velmo::Client::JsonMap> requestBody) = 0;
  virtual Client::ApiResponse<Velmo::Client::Json> IndexEventWithHttpInfo(
      std::optional<std::string> indexName, std::optional<Velmo::Client::JsonMap> requestBody) = 0;
};

class IEventLogRestControllerApiAsync : public virtual Client::IApiAccessor {
 public:
  virtual engine::Task<Velmo::Client::Json> IndexAdEventAsync(std::optional<Velmo::Client::JsonMap> requestBody,
                                                              engine::CancellationToken token = {}) = 0;
  virtual engine::Task<Client::ApiResponse<Velmo::Client::Json>> IndexAdEventWithHttpInfoAsync(
      std::optional<Velmo::Client::JsonMap> requestBody, engine::CancellationToken token = {}) = 0;
  virtual engine::Task<Velmo::Client::Json> IndexEventAsync(std::optional<std::string> indexName,
                                                            std::optional<Velmo::Client::JsonMap> requestBody,
                                                            engine::CancellationToken token = {}) = 0;
  virtual engine::Task<Client::ApiResponse<Velmo::Client::Json>> IndexEventWithHttpInfoAsync(
      std::optional<std::string> indexName, std::optional<Velmo::Client::JsonMap> requestBody,
      engine::CancellationToken token = {}) = 0;
};

class IEventLogRestControllerApi : public IEventLogRestControllerApiSync, public IEventLogRestControllerApiAsync {};

class EventLogRestControllerApi : public Client::ApiAccessor, public IEventLogRestControllerApi {
 public:
  using ApiAccessor::ApiAccessor;

  Velmo::Client::Json IndexAdEvent(std::optional<Velmo::Client::JsonMap> requestBody) override;
  Client::ApiResponse<Velmo::Client::Json> IndexAdEventWithHttpInfo(
      std::optional<Velmo::Client::JsonMap> requestBody) override;
  Velmo::Client::Json IndexEvent(std::optional<std::string> indexName,
                                 std::optional<Velmo::Client::JsonMap> requestBody) override;
  Client::ApiResponse<Velmo::Client::Json> IndexEventWithHttpInfo(
      std::optional<std::string> indexName, std::optional<Velmo::Client::JsonMap> requestBody) override;

  engine::Task<Velmo::Client::Json> IndexAdEventAsync(std::optional<Velmo::Client::JsonMap> requestBody,
                                                      engine::CancellationToken token = {}) override;
  engine::Task<Client::ApiResponse<Velmo::Client::Json>> IndexAdEventWithHttpInfoAsync(
      std::optional<Velmo::Client::JsonMap> requestBody, engine::CancellationToken token = {}) override;
  engine::Task<Velmo::Client::Json> IndexEventAsync(std::optional<std::string> indexName,
                                                    std::optional<Velmo::Client::JsonMap> requestBody,
                                                    engine::CancellationToken token = {}) override;
  engine::Task<Client::ApiResponse<Velmo::Client::Json>> IndexEventWithHttpInfoAsync(
      std::optional<std::string> indexName, std::optional<Velmo::Client::JsonMap> requestBody,
      engine::CancellationToken token = {}) override;
};

}  // namespace Velmo::BGameApi::Api
