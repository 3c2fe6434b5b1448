#pragma once
#include <optional>
#include <string>
#include <vector>

#include "api/events/externalevent/ExternalEventClient.h"
#include "api/events/externalevent/ExternalEventRequest.h"
#include "api/events/externalevent/ExternalEventResponse.h"
#include "api/events/externalevent/StatusResponse.h"
#include "platform/engine/Task.h"

namespace Velmo::BExternalEventApi::Api {

// Lists and stores the events of an external platform.
class IExternalEventRestControllerApiSync : public virtual Client::IApiAccessor {
 public:
  virtual std::vector<Model::ExternalEventResponse> FindExternalEvents(
      std::optional<std::string> externalPlatformName) = 0;
  virtual Client::ApiResponse<std::vector<Model::ExternalEventResponse>> FindExternalEventsWithHttpInfo(
      std::optional<std::string> externalPlatformName) = 0;
  virtual std::optional<Model::StatusResponse> Save(
      std::optional<std::string> externalPlatformName,
      std::optional<Model::ExternalEventRequest> externalEventRequest) = 0;
  virtual Client::ApiResponse<Model::StatusResponse> SaveWithHttpInfo(
      std::optional<std::string> externalPlatformName,
      std::optional<Model::ExternalEventRequest> externalEventRequest) = 0;
};

class IExternalEventRestControllerApiAsync : public virtual Client::IApiAccessor {
 public:
  virtual engine::Task<std::vector<Model::ExternalEventResponse>> FindExternalEventsAsync(
      std::optional<std::string> externalPlatformName, engine::CancellationToken token = {}) = 0;
  virtual engine::Task<Client::ApiResponse<std::vector<Model::ExternalEventResponse>>>
  FindExternalEventsWithHttpInfoAsync(std::optional<std::string> externalPlatformName,
                                      engine::CancellationToken token = {}) = 0;
  virtual engine::Task<std::optional<Model::StatusResponse>> SaveAsync(
      std::optional<std::string> externalPlatformName, std::optional<Model::ExternalEventRequest> externalEventRequest,
      engine::CancellationToken token = {}) = 0;
  virtual engine::Task<Client::ApiResponse<Model::StatusResponse>> SaveWithHttpInfoAsync(
      std::optional<std::string> externalPlatformName, std::optional<Model::ExternalEventRequest> externalEventRequest,
      engine::CancellationToken token = {}) = 0;
};

class IExternalEventRestControllerApi : public IExternalEventRestControllerApiSync,
                                        public IExternalEventRestControllerApiAsync {};

// The external-event service, one resource per external platform at
// "/v1/events/{external-platform-name}" (the name escaped into one path segment).
// FindExternalEvents (GET) lists the platform's stored events, authorised with the "X-GAME-ID"
// key header and the bearer token. Save (POST, JSON body) stores one event, authorised with HTTP
// Basic credentials from the configuration's Username and Password only: it never sends the
// game-id header or the bearer token. Answers are decoded as JSON (an undecodable one raises
// ApiException 500).
class ExternalEventRestControllerApi : public Client::ApiAccessor, public IExternalEventRestControllerApi {
 public:
  using ApiAccessor::ApiAccessor;

  std::vector<Model::ExternalEventResponse> FindExternalEvents(
      std::optional<std::string> externalPlatformName) override;
  Client::ApiResponse<std::vector<Model::ExternalEventResponse>> FindExternalEventsWithHttpInfo(
      std::optional<std::string> externalPlatformName) override;
  engine::Task<std::vector<Model::ExternalEventResponse>> FindExternalEventsAsync(
      std::optional<std::string> externalPlatformName, engine::CancellationToken token = {}) override;
  engine::Task<Client::ApiResponse<std::vector<Model::ExternalEventResponse>>> FindExternalEventsWithHttpInfoAsync(
      std::optional<std::string> externalPlatformName, engine::CancellationToken token = {}) override;

  std::optional<Model::StatusResponse> Save(std::optional<std::string> externalPlatformName,
                                            std::optional<Model::ExternalEventRequest> externalEventRequest) override;
  Client::ApiResponse<Model::StatusResponse> SaveWithHttpInfo(
      std::optional<std::string> externalPlatformName,
      std::optional<Model::ExternalEventRequest> externalEventRequest) override;
  engine::Task<std::optional<Model::StatusResponse>> SaveAsync(
      std::optional<std::string> externalPlatformName, std::optional<Model::ExternalEventRequest> externalEventRequest,
      engine::CancellationToken token = {}) override;
  engine::Task<Client::ApiResponse<Model::StatusResponse>> SaveWithHttpInfoAsync(
      std::optional<std::string> externalPlatformName, std::optional<Model::ExternalEventRequest> externalEventRequest,
      engine::CancellationToken token = {}) override;
};

}  // namespace Velmo::BExternalEventApi::Api
