#pragma once
#include <optional>
#include <string>
#include <vector>

#include "api/events/externalevent/ExternalEventClient.h"
#include "api/events/externalevent/ExternalEventRequest.h"
#include "api/events/externalevent/ExternalEventResponse.h"
#include "api/events/externalevent/StatusResponse.h"
#include "platform/engine/Cancellation.h"
#include "platform/engine/Task.h"

namespace Velmo::BExternalEventApi::Api {

// The blocking forms of the external-event operations.
class IExternalEventRestControllerApiSync {
 public:
  virtual ~IExternalEventRestControllerApiSync() = default;
  virtual std::vector<Model::ExternalEventResponse> FindExternalEvents(
      std::optional<std::string> externalPlatformName) = 0;
  virtual Velmo::Client::ApiResponse<std::vector<Model::ExternalEventResponse>> FindExternalEventsWithHttpInfo(
      std::optional<std::string> externalPlatformName) = 0;
  virtual Model::StatusResponse Save(std::optional<std::string> externalPlatformName,
                                     std::optional<Model::ExternalEventRequest> externalEventRequest) = 0;
  virtual Velmo::Client::ApiResponse<Model::StatusResponse> SaveWithHttpInfo(
      std::optional<std::string> externalPlatformName,
      std::optional<Model::ExternalEventRequest> externalEventRequest) = 0;
};

// The task forms: every failure, a missing parameter included, arrives through the task.
class IExternalEventRestControllerApiAsync {
 public:
  virtual ~IExternalEventRestControllerApiAsync() = default;
  virtual engine::Task<std::vector<Model::ExternalEventResponse>> FindExternalEventsAsync(
      std::optional<std::string> externalPlatformName, engine::CancellationToken token = {}) = 0;
  virtual engine::Task<Velmo::Client::ApiResponse<std::vector<Model::ExternalEventResponse>>>
  FindExternalEventsWithHttpInfoAsync(std::optional<std::string> externalPlatformName,
                                      engine::CancellationToken token = {}) = 0;
  virtual engine::Task<Model::StatusResponse> SaveAsync(std::optional<std::string> externalPlatformName,
                                                        std::optional<Model::ExternalEventRequest> externalEventRequest,
                                                        engine::CancellationToken token = {}) = 0;
  virtual engine::Task<Velmo::Client::ApiResponse<Model::StatusResponse>> SaveWithHttpInfoAsync(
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
// ApiException 500); a status of 400 or more raises this copy's ApiException "Error calling
// <operation>: <body>".
class ExternalEventRestControllerApi : public ::Velmo::BExternalEventApi::Client::ApiAccessor,
                                       public IExternalEventRestControllerApi {
 public:
  using ApiAccessor::ApiAccessor;

  std::vector<Model::ExternalEventResponse> FindExternalEvents(
      std::optional<std::string> externalPlatformName) override;
  Velmo::Client::ApiResponse<std::vector<Model::ExternalEventResponse>> FindExternalEventsWithHttpInfo(
      std::optional<std::string> externalPlatformName) override;
  engine::Task<std::vector<Model::ExternalEventResponse>> FindExternalEventsAsync(
      std::optional<std::string> externalPlatformName, engine::CancellationToken token = {}) override;
  engine::Task<Velmo::Client::ApiResponse<std::vector<Model::ExternalEventResponse>>>
  FindExternalEventsWithHttpInfoAsync(std::optional<std::string> externalPlatformName,
                                      engine::CancellationToken token = {}) override;

  Model::StatusResponse Save(std::optional<std::string> externalPlatformName,
                             std::optional<Model::ExternalEventRequest> externalEventRequest) override;
  Velmo::Client::ApiResponse<Model::StatusResponse> SaveWithHttpInfo(
      std::optional<std::string> externalPlatformName,
      std::optional<Model::ExternalEventRequest> externalEventRequest) override;
  engine::Task<Model::StatusResponse> SaveAsync(std::optional<std::string> externalPlatformName,
                                                std::optional<Model::ExternalEventRequest> externalEventRequest,
                                                engine::CancellationToken token = {}) override;
  engine::Task<Velmo::Client::ApiResponse<Model::StatusResponse>> SaveWithHttpInfoAsync(
      std::optional<std::string> externalPlatformName, std::optional<Model::ExternalEventRequest> externalEventRequest,
      engine::CancellationToken token = {}) override;

 private:
  Velmo::Client::RequestOptions FindOptions(const std::optional<std::string>& externalPlatformName) const;
  Velmo::Client::RequestOptions SaveOptions(
      const std::optional<std::string>& externalPlatformName,
      const std::optional<Model::ExternalEventRequest>& externalEventRequest) const;
};

}  // namespace Velmo::BExternalEventApi::Api
