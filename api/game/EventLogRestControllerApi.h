#pragma once
#include <optional>
#include <string>

#include "api/client/model/Json.h"
#include "api/game/GameServiceApi.h"
#include "platform/engine/Task.h"

namespace Velmo::BGameApi::Api {

// Indexes ad events (POST "/v1/eventlog/index") and events of a named index (POST
// "/v1/eventlog/index/{indexName}"). Each event is a map written as one JSON object, its keys as
// given; the answer is any JSON value. Game-id header and bearer token from the configuration.
class EventLogRestControllerApi : public GameServiceApi {
 public:
  using GameServiceApi::GameServiceApi;

  Velmo::Client::Json IndexAdEvent(std::optional<Velmo::Client::JsonMap> requestBody);
  Velmo::Client::ApiResponse<Velmo::Client::Json> IndexAdEventWithHttpInfo(
      std::optional<Velmo::Client::JsonMap> requestBody);
  Velmo::Client::Json IndexEvent(std::optional<std::string> indexName,
                                 std::optional<Velmo::Client::JsonMap> requestBody);
  Velmo::Client::ApiResponse<Velmo::Client::Json> IndexEventWithHttpInfo(
      std::optional<std::string> indexName, std::optional<Velmo::Client::JsonMap> requestBody);

  engine::Task<Velmo::Client::Json> IndexAdEventAsync(std::optional<Velmo::Client::JsonMap> requestBody,
                                                      engine::CancellationToken token = {});
  engine::Task<Velmo::Client::ApiResponse<Velmo::Client::Json>> IndexAdEventWithHttpInfoAsync(
      std::optional<Velmo::Client::JsonMap> requestBody, engine::CancellationToken token = {});
  engine::Task<Velmo::Client::Json> IndexEventAsync(std::optional<std::string> indexName,
                                                    std::optional<Velmo::Client::JsonMap> requestBody,
                                                    engine::CancellationToken token = {});
  engine::Task<Velmo::Client::ApiResponse<Velmo::Client::Json>> IndexEventWithHttpInfoAsync(
      std::optional<std::string> indexName, std::optional<Velmo::Client::JsonMap> requestBody,
      engine::CancellationToken token = {});

 private:
  Velmo::Client::RequestOptions IndexAdEventOptions(const std::optional<Velmo::Client::JsonMap>& requestBody) const;
  Velmo::Client::RequestOptions IndexEventOptions(const std::optional<std::string>& indexName,
                                                  const std::optional<Velmo::Client::JsonMap>& requestBody) const;
};

}  // namespace Velmo::BGameApi::Api
