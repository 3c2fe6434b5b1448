#pragma once
#include <optional>
#include <string>

#include "api/events/adevent/AdEvent.h"
#include "api/events/adevent/AdEventClient.h"
#include "platform/engine/Task.h"

namespace Velmo::BAdEventService::Api {

// Stores one ad event.
class IAdEventRestControllerApiSync : public virtual Client::IApiAccessor {
 public:
  virtual std::string Save(std::optional<Model::AdEvent> adEvent) = 0;
  virtual Client::ApiResponse<std::string> SaveWithHttpInfo(std::optional<Model::AdEvent> adEvent) = 0;
};

class IAdEventRestControllerApiAsync : public virtual Client::IApiAccessor {
 public:
  virtual engine::Task<std::string> SaveAsync(std::optional<Model::AdEvent> adEvent,
                                              engine::CancellationToken token = {}) = 0;
  virtual engine::Task<Client::ApiResponse<std::string>> SaveWithHttpInfoAsync(
      std::optional<Model::AdEvent> adEvent, engine::CancellationToken token = {}) = 0;
};

class IAdEventRestControllerApi : public IAdEventRestControllerApiSync, public IAdEventRestControllerApiAsync {};

// The ad-event service: Save posts one AdEvent as JSON to "/v1" under the base path (by default
// the general API address followed by "/ad-events"), with the "X-GAME-ID" key header and the
// bearer token. The answer's text is handed back unparsed.
class AdEventRestControllerApi : public Client::ApiAccessor, public IAdEventRestControllerApi {
 public:
  using ApiAccessor::ApiAccessor;

  std::string Save(std::optional<Model::AdEvent> adEvent) override;
  Client::ApiResponse<std::string> SaveWithHttpInfo(std::optional<Model::AdEvent> adEvent) override;
  engine::Task<std::string> SaveAsync(std::optional<Model::AdEvent> adEvent,
                                      engine::CancellationToken token = {}) override;
  engine::Task<Client::ApiResponse<std::string>> SaveWithHttpInfoAsync(std::optional<Model::AdEvent> adEvent,
                                                                       engine::CancellationToken token = {}) override;
};

}  // namespace Velmo::BAdEventService::Api
