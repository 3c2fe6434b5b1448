#pragma once
#include <optional>
#include <vector>

#include "api/client/model/Uuid.h"
#include "api/game/GameClient.h"
#include "api/game/GameNetworksResponse.h"
#include "api/game/GameSettingsDocument.h"
#include "api/game/LibraryVersionsResponse.h"
#include "api/game/MediationConfigResponse.h"
#include "api/game/ValidationResponse.h"
#include "platform/engine/Task.h"

namespace Velmo::BGameApi::Api {

// Game settings read with a build key: the mediation configurations (GET
// "/v1/mediation-configs") and, for one game, its settings document (GET
// "/v1/game-settings/{gameId}") with its library versions, networks and validation report
// (sub-paths of it). The only credential is "X-BUILD-KEY" from the configuration's key (and its
// prefix, when one is set); the game id and bearer token of a configuration are never sent. The
// key is a credential: nothing here logs it.
class IGameSettingsApiSync : public virtual Client::IApiAccessor {
 public:
  virtual std::vector<Model::MediationConfigResponse> Configs() = 0;
  virtual Client::ApiResponse<std::vector<Model::MediationConfigResponse>> ConfigsWithHttpInfo() = 0;
  virtual std::optional<Model::LibraryVersionsResponse> LibraryVersions(Velmo::Client::Uuid gameId) = 0;
  virtual Client::ApiResponse<Model::LibraryVersionsResponse> LibraryVersionsWithHttpInfo(
      Velmo::Client::Uuid gameId) = 0;
  virtual std::optional<Model::GameNetworksResponse> Networks(Velmo::Client::Uuid gameId) = 0;
  virtual Client::ApiResponse<Model::GameNetworksResponse> NetworksWithHttpInfo(Velmo::Client::Uuid gameId) = 0;
  virtual std::optional<Model::GameSettingsEnvelope> Settings(Velmo::Client::Uuid gameId) = 0;
  virtual Client::ApiResponse<Model::GameSettingsEnvelope> SettingsWithHttpInfo(Velmo::Client::Uuid gameId) = 0;
  virtual std::optional<Model::ValidationResponse> Validation(Velmo::Client::Uuid gameId) = 0;
  virtual Client::ApiResponse<Model::ValidationResponse> ValidationWithHttpInfo(Velmo::Client::Uuid gameId) = 0;
};

class IGameSettingsApiAsync : public virtual Client::IApiAccessor {
 public:
  virtual engine::Task<std::vector<Model::MediationConfigResponse>> ConfigsAsync(
      engine::CancellationToken token = {}) = 0;
  virtual engine::Task<Client::ApiResponse<std::vector<Model::MediationConfigResponse>>> ConfigsWithHttpInfoAsync(
      engine::CancellationToken token = {}) = 0;
  virtual engine::Task<std::optional<Model::LibraryVersionsResponse>> LibraryVersionsAsync(
      Velmo::Client::Uuid gameId, engine::CancellationToken token = {}) = 0;
  virtual engine::Task<Client::ApiResponse<Model::LibraryVersionsResponse>> LibraryVersionsWithHttpInfoAsync(
      Velmo::Client::Uuid gameId, engine::CancellationToken token = {}) = 0;
  virtual engine::Task<std::optional<Model::GameNetworksResponse>> NetworksAsync(
      Velmo::Client::Uuid gameId, engine::CancellationToken token = {}) = 0;
  virtual engine::Task<Client::ApiResponse<Model::GameNetworksResponse>> NetworksWithHttpInfoAsync(
      Velmo::Client::Uuid gameId, engine::CancellationToken token = {}) = 0;
  virtual engine::Task<std::optional<Model::GameSettingsEnvelope>> SettingsAsync(
      Velmo::Client::Uuid gameId, engine::CancellationToken token = {}) = 0;
  virtual engine::Task<Client::ApiResponse<Model::GameSettingsEnvelope>> SettingsWithHttpInfoAsync(
      Velmo::Client::Uuid gameId, engine::CancellationToken token = {}) = 0;
  virtual engine::Task<std::optional<Model::ValidationResponse>> ValidationAsync(
      Velmo::Client::Uuid gameId, engine::CancellationToken token = {}) = 0;
  virtual engine::Task<Client::ApiResponse<Model::ValidationResponse>> ValidationWithHttpInfoAsync(
      Velmo::Client::Uuid gameId, engine::CancellationToken token = {}) = 0;
};

class IGameSettingsApi : public IGameSettingsApiSync, public IGameSettingsApiAsync {};

class GameSettingsApi : public Client::ApiAccessor, public IGameSettingsApi {
 public:
  using ApiAccessor::ApiAccessor;

  std::vector<Model::MediationConfigResponse> Configs() override;
  Client::ApiResponse<std::vector<Model::MediationConfigResponse>> ConfigsWithHttpInfo() override;
  std::optional<Model::LibraryVersionsResponse> LibraryVersions(Velmo::Client::Uuid gameId) override;
  Client::ApiResponse<Model::LibraryVersionsResponse> LibraryVersionsWithHttpInfo(Velmo::Client::Uuid gameId) override;
  std::optional<Model::GameNetworksResponse> Networks(Velmo::Client::Uuid gameId) override;
  Client::ApiResponse<Model::GameNetworksResponse> NetworksWithHttpInfo(Velmo::Client::Uuid gameId) override;
  std::optional<Model::GameSettingsEnvelope> Settings(Velmo::Client::Uuid gameId) override;
  Client::ApiResponse<Model::GameSettingsEnvelope> SettingsWithHttpInfo(Velmo::Client::Uuid gameId) override;
  std::optional<Model::ValidationResponse> Validation(Velmo::Client::Uuid gameId) override;
  Client::ApiResponse<Model::ValidationResponse> ValidationWithHttpInfo(Velmo::Client::Uuid gameId) override;

  engine::Task<std::vector<Model::MediationConfigResponse>> ConfigsAsync(engine::CancellationToken token = {}) override;
  engine::Task<Client::ApiResponse<std::vector<Model::MediationConfigResponse>>> ConfigsWithHttpInfoAsync(
      engine::CancellationToken token = {}) override;
  engine::Task<std::optional<Model::LibraryVersionsResponse>> LibraryVersionsAsync(
      Velmo::Client::Uuid gameId, engine::CancellationToken token = {}) override;
  engine::Task<Client::ApiResponse<Model::LibraryVersionsResponse>> LibraryVersionsWithHttpInfoAsync(
      Velmo::Client::Uuid gameId, engine::CancellationToken token = {}) override;
  engine::Task<std::optional<Model::GameNetworksResponse>> NetworksAsync(Velmo::Client::Uuid gameId,
                                                                         engine::CancellationToken token = {}) override;
  engine::Task<Client::ApiResponse<Model::GameNetworksResponse>> NetworksWithHttpInfoAsync(
      Velmo::Client::Uuid gameId, engine::CancellationToken token = {}) override;
  engine::Task<std::optional<Model::GameSettingsEnvelope>> SettingsAsync(Velmo::Client::Uuid gameId,
                                                                         engine::CancellationToken token = {}) override;
  engine::Task<Client::ApiResponse<Model::GameSettingsEnvelope>> SettingsWithHttpInfoAsync(
      Velmo::Client::Uuid gameId, engine::CancellationToken token = {}) override;
  engine::Task<std::optional<Model::ValidationResponse>> ValidationAsync(Velmo::Client::Uuid gameId,
                                                                         engine::CancellationToken token = {}) override;
  engine::Task<Client::ApiResponse<Model::ValidationResponse>> ValidationWithHttpInfoAsync(
      Velmo::Client::Uuid gameId, engine::CancellationToken token = {}) override;
};

}  // namespace Velmo::BGameApi::Api
