#pragma once
#include <optional>
#include <string>

#include "api/game/GameClient.h"
#include "api/game/SessionCreateRequest.h"
#include "api/game/SessionCreateWithoutAdIdsRequest.h"
#include "platform/engine/Task.h"

namespace Velmo::BGameApi::Api {

// Opens an event-log session for the device, with advertising ids (POST "/v1/eventlog/session")
// or without them (POST "/v1/eventlog/session/without-ad-ids"). The answer is the new session id
// as the raw body text. Game-id header and bearer token from the configuration.
class ISessionRestControllerApiSync : public virtual Client::IApiAccessor {
 public:
  virtual std::string Create(std::optional<Model::SessionCreateRequest> sessionCreateRequest) = 0;
  virtual Client::ApiResponse<std::string> CreateWithHttpInfo(
      std::optional<Model::SessionCreateRequest> sessionCreateRequest) = 0;
  virtual std::string CreateWithoutAdIds(
      std::optional<Model::SessionCreateWithoutAdIdsRequest> sessionCreateWithoutAdIdsRequest) = 0;
  virtual Client::ApiResponse<std::string> CreateWithoutAdIdsWithHttpInfo(
      std::optional<Model::SessionCreateWithoutAdIdsRequest> sessionCreateWithoutAdIdsRequest) = 0;
};

class ISessionRestControllerApiAsync : public virtual Client::IApiAccessor {
 public:
  virtual engine::Task<std::string> CreateAsync(std::optional<Model::SessionCreateRequest> sessionCreateRequest,
                                                engine::CancellationToken token = {}) = 0;
  virtual engine::Task<Client::ApiResponse<std::string>> CreateWithHttpInfoAsync(
      std::optional<Model::SessionCreateRequest> sessionCreateRequest, engine::CancellationToken token = {}) = 0;
  virtual engine::Task<std::string> CreateWithoutAdIdsAsync(
      std::optional<Model::SessionCreateWithoutAdIdsRequest> sessionCreateWithoutAdIdsRequest,
      engine::CancellationToken token = {}) = 0;
  virtual engine::Task<Client::ApiResponse<std::string>> CreateWithoutAdIdsWithHttpInfoAsync(
      std::optional<Model::SessionCreateWithoutAdIdsRequest> sessionCreateWithoutAdIdsRequest,
      engine::CancellationToken token = {}) = 0;
};

class ISessionRestControllerApi : public ISessionRestControllerApiSync, public ISessionRestControllerApiAsync {};

class SessionRestControllerApi : public Client::ApiAccessor, public ISessionRestControllerApi {
 public:
  using ApiAccessor::ApiAccessor;

  std::string Create(std::optional<Model::SessionCreateRequest> sessionCreateRequest) override;
  Client::ApiResponse<std::string> CreateWithHttpInfo(
      std::optional<Model::SessionCreateRequest> sessionCreateRequest) override;
  std::string CreateWithoutAdIds(
      std::optional<Model::SessionCreateWithoutAdIdsRequest> sessionCreateWithoutAdIdsRequest) override;
  Client::ApiResponse<std::string> CreateWithoutAdIdsWithHttpInfo(
      std::optional<Model::SessionCreateWithoutAdIdsRequest> sessionCreateWithoutAdIdsRequest) override;

  engine::Task<std::string> CreateAsync(std::optional<Model::SessionCreateRequest> sessionCreateRequest,
                                        engine::CancellationToken token = {}) override;
  engine::Task<Client::ApiResponse<std::string>> CreateWithHttpInfoAsync(
      std::optional<Model::SessionCreateRequest> sessionCreateRequest, engine::CancellationToken token = {}) override;
  engine::Task<std::string> CreateWithoutAdIdsAsync(
      std::optional<Model::SessionCreateWithoutAdIdsRequest> sessionCreateWithoutAdIdsRequest,
      engine::CancellationToken token = {}) override;
  engine::Task<Client::ApiResponse<std::string>> CreateWithoutAdIdsWithHttpInfoAsync(
      std::optional<Model::SessionCreateWithoutAdIdsRequest> sessionCreateWithoutAdIdsRequest,
      engine::CancellationToken token = {}) override;
};

}  // namespace Velmo::BGameApi::Api
