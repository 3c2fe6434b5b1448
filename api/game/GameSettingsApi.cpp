#include "api/game/GameSettingsApi.h"

namespace Velmo::BGameApi::Api {
using Model::GameNetworksResponse;
using Model::GameSettingsEnvelope;
using Model::LibraryVersionsResponse;
using Model::MediationConfigResponse;
using Model::ValidationResponse;
using Velmo::Client::Identity;
using Velmo::Client::Place;
using Velmo::Client::Uuid;
using Velmo::Client::Verb;
using MediationConfigs = std::vector<MediationConfigResponse>;

namespace {
constexpr const char* kClass = "GameSettingsApi";
const Velmo::Client::Operation kConfigs{.className = kClass, .name = "Configs", .verb = Verb::Get,
    .path = "/v1/mediation-configs", .identity = Identity::BuildKey};
const Velmo::Client::Operation kLibraryVersions{.className = kClass, .name = "LibraryVersions", .verb = Verb::Get,
    .path = "/v1/game-settings/{gameId}/library-versions", .parameters = {{"gameId", Place::Path, true}},
    .identity = Identity::BuildKey};
const Velmo::Client::Operation kNetworks{.className = kClass, .name = "Networks", .verb = Verb::Get,
    .path = "/v1/game-settings/{gameId}/networks", .parameters = {{"gameId", Place::Path, true}},
    .identity = Identity::BuildKey};
const Velmo::Client::Operation kSettings{.className = kClass, .name = "Settings", .verb = Verb::Get,
    .path = "/v1/game-settings/{gameId}", .parameters = {{"gameId", Place::Path, true}},
    .identity = Identity::BuildKey};
const Velmo::Client::Operation kValidation{.className = kClass, .name = "Validation", .verb = Verb::Get,
    .path = "/v1/game-settings/{gameId}/validation", .parameters = {{"gameId", Place::Path, true}},
    .identity = Identity::BuildKey};
}  // namespace

MediationConfigs GameSettingsApi::Configs() { return Data(ConfigsWithHttpInfo(), kConfigs); }
Client::ApiResponse<MediationConfigs> GameSettingsApi::ConfigsWithHttpInfo() { return Send<MediationConfigs>(kConfigs); }
std::optional<LibraryVersionsResponse> GameSettingsApi::LibraryVersions(Uuid gameId) {
  return Data(LibraryVersionsWithHttpInfo(gameId), kLibraryVersions);
}
Client::ApiResponse<LibraryVersionsResponse> GameSettingsApi::LibraryVersionsWithHttpInfo(Uuid gameId) {
  return Send<LibraryVersionsResponse>(kLibraryVersions, {gameId});
}
std::optional<GameNetworksResponse> GameSettingsApi::Networks(Uuid gameId) {
  return Data(NetworksWithHttpInfo(gameId), kNetworks);
}
Client::ApiResponse<GameNetworksResponse> GameSettingsApi::NetworksWithHttpInfo(Uuid gameId) {
  return Send<GameNetworksResponse>(kNetworks, {gameId});
}
std::optional<GameSettingsEnvelope> GameSettingsApi::Settings(Uuid gameId) {
  return Data(SettingsWithHttpInfo(gameId), kSettings);
}
Client::ApiResponse<GameSettingsEnvelope> GameSettingsApi::SettingsWithHttpInfo(Uuid gameId) {
  return Send<GameSettingsEnvelope>(kSettings, {gameId});
}
std::optional<ValidationResponse> GameSettingsApi::Validation(Uuid gameId) {
  return Data(ValidationWithHttpInfo(gameId), kValidation);
}
Client::ApiResponse<ValidationResponse> GameSettingsApi::ValidationWithHttpInfo(Uuid gameId) {
  return Send<ValidationResponse>(kValidation, {gameId});
}

engine::Task<MediationConfigs> GameSettingsApi::ConfigsAsync(engine::CancellationToken token) {
  return DataAsync(ConfigsWithHttpInfoAsync(std::move(token)), kConfigs);
}
engine::Task<Client::ApiResponse<MediationConfigs>> GameSettingsApi::ConfigsWithHttpInfoAsync(
    engine::CancellationToken token) {
  return SendAsync<MediationConfigs>(kConfigs, {}, std::move(token));
}
engine::Task<std::optional<LibraryVersionsResponse>> GameSettingsApi::LibraryVersionsAsync(
    Uuid gameId, engine::CancellationToken token) {
  return DataAsync(LibraryVersionsWithHttpInfoAsync(gameId, std::move(token)), kLibraryVersions);
}
engine::Task<Client::ApiResponse<LibraryVersionsResponse>> GameSettingsApi::LibraryVersionsWithHttpInfoAsync(
    Uuid gameId, engine::CancellationToken token) {
  return SendAsync<LibraryVersionsResponse>(kLibraryVersions, {gameId}, std::move(token));
}
engine::Task<std::optional<GameNetworksResponse>> GameSettingsApi::NetworksAsync(Uuid gameId,
                                                                                engine::CancellationToken token) {
  return DataAsync(NetworksWithHttpInfoAsync(gameId, std::move(token)), kNetworks);
}
engine::Task<Client::ApiResponse<GameNetworksResponse>> GameSettingsApi::NetworksWithHttpInfoAsync(
    Uuid gameId, engine::CancellationToken token) {
  return SendAsync<GameNetworksResponse>(kNetworks, {gameId}, std::move(token));
}
engine::Task<std::optional<GameSettingsEnvelope>> GameSettingsApi::SettingsAsync(Uuid gameId,
                                                                                engine::CancellationToken token) {
  return DataAsync(SettingsWithHttpInfoAsync(gameId, std::move(token)), kSettings);
}
engine::Task<Client::ApiResponse<GameSettingsEnvelope>> GameSettingsApi::SettingsWithHttpInfoAsync(
    Uuid gameId, engine::CancellationToken token) {
  return SendAsync<GameSettingsEnvelope>(kSettings, {gameId}, std::move(token));
}
engine::Task<std::optional<ValidationResponse>> GameSettingsApi::ValidationAsync(Uuid gameId,
                                                                                engine::CancellationToken token) {
  return DataAsync(ValidationWithHttpInfoAsync(gameId, std::move(token)), kValidation);
}
engine::Task<Client::ApiResponse<ValidationResponse>> GameSettingsApi::ValidationWithHttpInfoAsync(
    Uuid gameId, engine::CancellationToken token) {
  return SendAsync<ValidationResponse>(kValidation, {gameId}, std::move(token));
}

}  // namespace Velmo::BGameApi::Api
