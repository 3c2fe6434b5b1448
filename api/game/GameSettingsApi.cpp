#include "api/game/GameSettingsApi.h"

namespace Velmo::BGameApi::Api {

using Model::GameNetworksResponse;
using Model::GameSettingsEnvelope;
using Model::LibraryVersionsResponse;
using Model::MediationConfigResponse;
using Model::ValidationResponse;
using Velmo::Client::ApiResponse;
using Velmo::Client::RequestOptions;
using Velmo::Client::Uuid;
using Velmo::Client::Verb;

namespace {
constexpr const char* kConfigs = "Configs";
constexpr const char* kConfigsPath = "/v1/mediation-configs";
constexpr const char* kLibraryVersions = "LibraryVersions";
constexpr const char* kLibraryVersionsPath = "/v1/game-settings/{gameId}/library-versions";
constexpr const char* kNetworks = "Networks";
constexpr const char* kNetworksPath = "/v1/game-settings/{gameId}/networks";
constexpr const char* kSettings = "Settings";
constexpr const char* kSettingsPath = "/v1/game-settings/{gameId}";
constexpr const char* kValidation = "Validation";
constexpr const char* kValidationPath = "/v1/game-settings/{gameId}/validation";
constexpr const char* kBuildKeyHeader = "X-BUILD-KEY";
using MediationConfigs = std::vector<MediationConfigResponse>;
}  // namespace

RequestOptions GameSettingsApi::BuildKeyOptions(const Uuid* gameId) const {
  auto options = NewOptions({});
  if (gameId != nullptr) AddPathParameter(options, "gameId", *gameId);
  AddApiKeyHeader(options, kBuildKeyHeader);
  return options;
}

template <class T>
ApiResponse<T> GameSettingsApi::PerGame(const char* operationName, const char* path, Uuid gameId) {
  return Call<T>(Verb::Get, operationName, path, BuildKeyOptions(&gameId));
}

template <class T>
engine::Task<ApiResponse<T>> GameSettingsApi::PerGameAsync(const char* operationName, const char* path, Uuid gameId,
                                                           engine::CancellationToken token) {
  co_return co_await CallAsync<T>(Verb::Get, operationName, path, BuildKeyOptions(&gameId), std::move(token));
}

MediationConfigs GameSettingsApi::Configs() { return DataOf(ConfigsWithHttpInfo(), kConfigs); }

ApiResponse<MediationConfigs> GameSettingsApi::ConfigsWithHttpInfo() {
  return Call<MediationConfigs>(Verb::Get, kConfigs, kConfigsPath, BuildKeyOptions(nullptr));
}

LibraryVersionsResponse GameSettingsApi::LibraryVersions(Uuid gameId) {
  return DataOf(LibraryVersionsWithHttpInfo(gameId), kLibraryVersions);
}

ApiResponse<LibraryVersionsResponse> GameSettingsApi::LibraryVersionsWithHttpInfo(Uuid gameId) {
  return PerGame<LibraryVersionsResponse>(kLibraryVersions, kLibraryVersionsPath, gameId);
}

GameNetworksResponse GameSettingsApi::Networks(Uuid gameId) { return DataOf(NetworksWithHttpInfo(gameId), kNetworks); }

ApiResponse<GameNetworksResponse> GameSettingsApi::NetworksWithHttpInfo(Uuid gameId) {
  return PerGame<GameNetworksResponse>(kNetworks, kNetworksPath, gameId);
}

GameSettingsEnvelope GameSettingsApi::Settings(Uuid gameId) { return DataOf(SettingsWithHttpInfo(gameId), kSettings); }

ApiResponse<GameSettingsEnvelope> GameSettingsApi::SettingsWithHttpInfo(Uuid gameId) {
  return PerGame<GameSettingsEnvelope>(kSettings, kSettingsPath, gameId);
}

ValidationResponse GameSettingsApi::Validation(Uuid gameId) {
  return DataOf(ValidationWithHttpInfo(gameId), kValidation);
}

ApiResponse<ValidationResponse> GameSettingsApi::ValidationWithHttpInfo(Uuid gameId) {
  return PerGame<ValidationResponse>(kValidation, kValidationPath, gameId);
}

engine::Task<MediationConfigs> GameSettingsApi::ConfigsAsync(engine::CancellationToken token) {
  co_return DataOf(co_await ConfigsWithHttpInfoAsync(std::move(token)), kConfigs);
}

engine::Task<ApiResponse<MediationConfigs>> GameSettingsApi::ConfigsWithHttpInfoAsync(engine::CancellationToken token) {
  co_return co_await CallAsync<MediationConfigs>(Verb::Get, kConfigs, kConfigsPath, BuildKeyOptions(nullptr),
                                                 std::move(token));
}

engine::Task<LibraryVersionsResponse> GameSettingsApi::LibraryVersionsAsync(Uuid gameId,
                                                                            engine::CancellationToken token) {
  co_return DataOf(co_await LibraryVersionsWithHttpInfoAsync(gameId, std::move(token)), kLibraryVersions);
}

engine::Task<ApiResponse<LibraryVersionsResponse>> GameSettingsApi::LibraryVersionsWithHttpInfoAsync(
    Uuid gameId, engine::CancellationToken token) {
  co_return co_await PerGameAsync<LibraryVersionsResponse>(kLibraryVersions, kLibraryVersionsPath, gameId,
                                                           std::move(token));
}

engine::Task<GameNetworksResponse> GameSettingsApi::NetworksAsync(Uuid gameId, engine::CancellationToken token) {
  co_return DataOf(co_await NetworksWithHttpInfoAsync(gameId, std::move(token)), kNetworks);
}

engine::Task<ApiResponse<GameNetworksResponse>> GameSettingsApi::NetworksWithHttpInfoAsync(
    Uuid gameId, engine::CancellationToken token) {
  co_return co_await PerGameAsync<GameNetworksResponse>(kNetworks, kNetworksPath, gameId, std::move(token));
}

engine::Task<GameSettingsEnvelope> GameSettingsApi::SettingsAsync(Uuid gameId, engine::CancellationToken token) {
  co_return DataOf(co_await SettingsWithHttpInfoAsync(gameId, std::move(token)), kSettings);
}

engine::Task<ApiResponse<GameSettingsEnvelope>> GameSettingsApi::SettingsWithHttpInfoAsync(
    Uuid gameId, engine::CancellationToken token) {
  co_return co_await PerGameAsync<GameSettingsEnvelope>(kSettings, kSettingsPath, gameId, std::move(token));
}

engine::Task<ValidationResponse> GameSettingsApi::ValidationAsync(Uuid gameId, engine::CancellationToken token) {
  co_return DataOf(co_await ValidationWithHttpInfoAsync(gameId, std::move(token)), kValidation);
}

engine::Task<ApiResponse<ValidationResponse>> GameSettingsApi::ValidationWithHttpInfoAsync(
    Uuid gameId, engine::CancellationToken token) {
  co_return co_await PerGameAsync<ValidationResponse>(kValidation, kValidationPath, gameId, std::move(token));
}

}  // namespace Velmo::BGameApi::Api
