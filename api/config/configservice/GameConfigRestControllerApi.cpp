#include "api/config/configservice/GameConfigRestControllerApi.h"

#include <utility>

namespace Velmo::BConfigApi::Api {
using Velmo::Client::Identity;
using Velmo::Client::Place;
using Velmo::Client::Verb;

namespace {
const Velmo::Client::Operation kGameConfig{.className = "GameConfigRestControllerApi",
                                          .name = "GameConfig",
                                          .verb = Verb::Get,
                                          .path = "/configs/{tag}",
                                          .parameters = {{"tag", Place::Path, true}},
                                          .identity = Identity::GameId};
const Velmo::Client::Operation kGetAllConfigs{.className = "GameConfigRestControllerApi",
                                             .name = "GetAllConfigs",
                                             .verb = Verb::Get,
                                             .path = "/configs/all",
                                             .identity = Identity::GameId};
const Velmo::Client::Operation kListConfigs{.className = "GameConfigRestControllerApi",
                                           .name = "ListConfigs",
                                           .verb = Verb::Get,
                                           .path = "/configs/",
                                           .identity = Identity::GameId};
}  // namespace

std::optional<Model::GameConfig> GameConfigRestControllerApi::GameConfig(std::optional<std::string> tag) {
  return Data(GameConfigWithHttpInfo(std::move(tag)), kGameConfig);
}
Client::ApiResponse<Model::GameConfig> GameConfigRestControllerApi::GameConfigWithHttpInfo(
    std::optional<std::string> tag) {
  return Send<Model::GameConfig>(kGameConfig, {tag});
}
engine::Task<std::optional<Model::GameConfig>> GameConfigRestControllerApi::GameConfigAsync(
    std::optional<std::string> tag, engine::CancellationToken token) {
  return DataAsync(GameConfigWithHttpInfoAsync(std::move(tag), std::move(token)), kGameConfig);
}
engine::Task<Client::ApiResponse<Model::GameConfig>> GameConfigRestControllerApi::GameConfigWithHttpInfoAsync(
    std::optional<std::string> tag, engine::CancellationToken token) {
  return SendAsync<Model::GameConfig>(kGameConfig, {tag}, std::move(token));
}

ConfigMaps GameConfigRestControllerApi::GetAllConfigs() {
  return Data(GetAllConfigsWithHttpInfo(), kGetAllConfigs);
}
Client::ApiResponse<ConfigMaps> GameConfigRestControllerApi::GetAllConfigsWithHttpInfo() {
  return Send<ConfigMaps>(kGetAllConfigs);
}
engine::Task<ConfigMaps> GameConfigRestControllerApi::GetAllConfigsAsync(engine::CancellationToken token) {
  return DataAsync(GetAllConfigsWithHttpInfoAsync(std::move(token)), kGetAllConfigs);
}
engine::Task<Client::ApiResponse<ConfigMaps>> GameConfigRestControllerApi::GetAllConfigsWithHttpInfoAsync(
    engine::CancellationToken token) {
  return SendAsync<ConfigMaps>(kGetAllConfigs, {}, std::move(token));
}

std::vector<Model::GameConfig> GameConfigRestControllerApi::ListConfigs() {
  return Data(ListConfigsWithHttpInfo(), kListConfigs);
}
Client::ApiResponse<std::vector<Model::GameConfig>> GameConfigRestControllerApi::ListConfigsWithHttpInfo() {
  return Send<std::vector<Model::GameConfig>>(kListConfigs);
}
engine::Task<std::vector<Model::GameConfig>> GameConfigRestControllerApi::ListConfigsAsync(
    engine::CancellationToken token) {
  return DataAsync(ListConfigsWithHttpInfoAsync(std::move(token)), kListConfigs);
}
engine::Task<Client::ApiResponse<std::vector<Model::GameConfig>>>
GameConfigRestControllerApi::ListConfigsWithHttpInfoAsync(engine::CancellationToken token) {
  return SendAsync<std::vector<Model::GameConfig>>(kListConfigs, {}, std::move(token));
}

}  // namespace Velmo::BConfigApi::Api
