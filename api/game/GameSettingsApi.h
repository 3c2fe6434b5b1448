#pragma once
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
class GameSettingsApi : public ::Velmo::BGameApi::Client::ApiAccessor {
 public:
  using ApiAccessor::ApiAccessor;

  std::vector<Model::MediationConfigResponse> Configs();
  Velmo::Client::ApiResponse<std::vector<Model::MediationConfigResponse>> ConfigsWithHttpInfo();
  Model::LibraryVersionsResponse LibraryVersions(Velmo::Client::Uuid gameId);
  Velmo::Client::ApiResponse<Model::LibraryVersionsResponse> LibraryVersionsWithHttpInfo(Velmo::Client::Uuid gameId);
  Model::GameNetworksResponse Networks(Velmo::Client::Uuid gameId);
  Velmo::Client::ApiResponse<Model::GameNetworksResponse> NetworksWithHttpInfo(Velmo::Client::Uuid gameId);
  Model::GameSettingsEnvelope Settings(Velmo::Client::Uuid gameId);
  Velmo::Client::ApiResponse<Model::GameSettingsEnvelope> SettingsWithHttpInfo(Velmo::Client::Uuid gameId);
  Model::ValidationResponse Validation(Velmo::Client::Uuid gameId);
  Velmo::Client::ApiResponse<Model::ValidationResponse> ValidationWithHttpInfo(Velmo::Client::Uuid gameId);

  engine::Task<std::vector<Model::MediationConfigResponse>> ConfigsAsync(engine::CancellationToken token = {});
  engine::Task<Velmo::Client::ApiResponse<std::vector<Model::MediationConfigResponse>>> ConfigsWithHttpInfoAsync(
      engine::CancellationToken token = {});
  engine::Task<Model::LibraryVersionsResponse> LibraryVersionsAsync(Velmo::Client::Uuid gameId,
                                                                    engine::CancellationToken token = {});
  engine::Task<Velmo::Client::ApiResponse<Model::LibraryVersionsResponse>> LibraryVersionsWithHttpInfoAsync(
      Velmo::Client::Uuid gameId, engine::CancellationToken token = {});
  engine::Task<Model::GameNetworksResponse> NetworksAsync(Velmo::Client::Uuid gameId,
                                                          engine::CancellationToken token = {});
  engine::Task<Velmo::Client::ApiResponse<Model::GameNetworksResponse>> NetworksWithHttpInfoAsync(
      Velmo::Client::Uuid gameId, engine::CancellationToken token = {});
  engine::Task<Model::GameSettingsEnvelope> SettingsAsync(Velmo::Client::Uuid gameId,
                                                          engine::CancellationToken token = {});
  engine::Task<Velmo::Client::ApiResponse<Model::GameSettingsEnvelope>> SettingsWithHttpInfoAsync(
      Velmo::Client::Uuid gameId, engine::CancellationToken token = {});
  engine::Task<Model::ValidationResponse> ValidationAsync(Velmo::Client::Uuid gameId,
                                                          engine::CancellationToken token = {});
  engine::Task<Velmo::Client::ApiResponse<Model::ValidationResponse>> ValidationWithHttpInfoAsync(
      Velmo::Client::Uuid gameId, engine::CancellationToken token = {});

 private:
  // No body; "Accept" application/json, the game id in the path when given, the build key.
  Velmo::Client::RequestOptions BuildKeyOptions(const Velmo::Client::Uuid* gameId) const;
  // The blocking and the asynchronous send of one per-game operation.
  template <class T>
  Velmo::Client::ApiResponse<T> PerGame(const char* operationName, const char* path, Velmo::Client::Uuid gameId);
  template <class T>
  engine::Task<Velmo::Client::ApiResponse<T>> PerGameAsync(const char* operationName, const char* path,
                                                           Velmo::Client::Uuid gameId, engine::CancellationToken token);
};

}  // namespace Velmo::BGameApi::Api
