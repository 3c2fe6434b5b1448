#pragma once
#include <optional>
#include <string>

#include "api/events/adevent/AdEvent.h"
#include "api/events/adevent/AdEventClient.h"
#include "platform/engine/Cancellation.h"
#include "platform/engine/Task.h"

namespace Velmo::BAdEventService::Api {

// The blocking forms of the ad-event operation.
class IAdEventRestControllerApiSync {
 public:
  virtual ~IAdEventRestControllerApiSync() = default;
  virtual std::string Save(std::optional<Model::AdEvent> adEvent) = 0;
  virtual Velmo::Client::ApiResponse<std::string> SaveWithHttpInfo(std::optional<Model::AdEvent> adEvent) = 0;
};

// The task forms: every failure, the missing record included, arrives through the task.
class IAdEventRestControllerApiAsync {
 public:
  virtual ~IAdEventRestControllerApiAsync() = default;
  virtual engine::Task<std::string> SaveAsync(std::optional<Model::AdEvent> adEvent,
                                              engine::CancellationToken token = {}) = 0;
  virtual engine::Task<Velmo::Client::ApiResponse<std::string>> SaveWithHttpInfoAsync(
      std::optional<Model::AdEvent> adEvent, engine::CancellationToken token = {}) = 0;
};

class IAdEventRestControllerApi : public IAdEventRestControllerApiSync, public IAdEventRestControllerApiAsync {};

// The ad-event service: Save posts one AdEvent as JSON to "/v1" under the base path (by default
// the general API address followed by "/ad-events"), with the "X-GAME-ID" key header and the
// bearer token. The answer is the body text, unparsed; a status of 400 or more raises this
// copy's ApiException "Error calling Save: <body>".
class AdEventRestControllerApi : public ::Velmo::BAdEventService::Client::ApiAccessor,
                                 public IAdEventRestControllerApi {
 public:
  using ApiAccessor::ApiAccessor;

  std::string Save(std::optional<Model::AdEvent> adEvent) override;
  Velmo::Client::ApiResponse<std::string> SaveWithHttpInfo(std::optional<Model::AdEvent> adEvent) override;
  engine::Task<std::string> SaveAsync(std::optional<Model::AdEvent> adEvent,
                                      engine::CancellationToken token = {}) override;
  engine::Task<Velmo::Client::ApiResponse<std::string>> SaveWithHttpInfoAsync(
      std::optional<Model::AdEvent> adEvent, engine::CancellationToken token = {}) override;

 private:
  Velmo::Client::RequestOptions SaveOptions(const std::optional<Model::AdEvent>& adEvent) const;
};

}  // namespace Velmo::BAdEventService::Api
