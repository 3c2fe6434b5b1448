#pragma once
#include <optional>
#include <string>
#include <vector>

#include "api/client/model/Json.h"
#include "api/config/configservice/ConfigClient.h"
#include "api/config/configservice/GameConfig.h"
#include "platform/engine/Task.h"

namespace Velmo::BConfigApi::Api {

// Every configuration document of a game: its tag to its data, in the order the service wrote them.
using ConfigMaps = nlohmann::ordered_map<std::string, Velmo::Client::JsonMap>;

// Reads a game's configuration documents.
class IGameConfigRestControllerApiSync : public virtual Client::IApiAccessor {
 public:
  virtual std::optional<Model::GameConfig> GameConfig(std::optional<std::string> tag) = 0;
  virtual Client::ApiResponse<Model::GameConfig> GameConfigWithHttpInfo(std::optional<std::string> tag) = 0;
  virtual ConfigMaps GetAllConfigs() = 0;
  virtual Client::ApiResponse<ConfigMaps> GetAllConfigsWithHttpInfo() = 0;
  virtual std::vector<Model::GameConfig> ListConfigs() = 0;
  virtual Client::ApiResponse<std::vector<Model::GameConfig>> ListConfigsWithHttpInfo() = 0;
};

class IGameConfigRestControllerApiAsync : public virtual Client::IApiAccessor {
 public:
  virtual engine::Task<std::optional<Model::GameConfig>> GameConfigAsync(
      std::optional<std::string> tag, engine::CancellationToken token = {}) = 0;
  virtual engine::Task<Client::ApiResponse<Model::GameConfig>> GameConfigWithHttpInfoAsync(
      std::optional<std::string> tag, engine::CancellationToken token = {}) = 0;
  virtual engine::Task<ConfigMaps> GetAllConfigsAsync(engine::CancellationToken token = {}) = 0;
  virtual engine::Task<Client::ApiResponse<ConfigMaps>> GetAllConfigsWithHttpInfoAsync(
      engine::CancellationToken token = {}) = 0;
  virtual engine::Task<std::vector<Model::GameConfig>> ListConfigsAsync(engine::CancellationToken token = {}) = 0;
  virtual engine::Task<Client::ApiResponse<std::vector<Model::GameConfig>>> ListConfigsWithHttpInfoAsync(
      engine::CancellationToken token = {}) = 0;
};

class IGameConfigRestControllerApi : public IGameConfigRestControllerApiSync,
                                     public IGameConfigRestControllerApiAsync {};

// A game's configuration documents: one by its tag, all of them as a map of tag to data, or the
// list of documents. The game is named by the game-id header alone: no bearer token is sent,
// even when the configuration holds one.
class GameConfigRestControllerApi : public Client::ApiAccessor, public IGameConfigRestControllerApi {
 public:
  using ApiAccessor::ApiAccessor;

  std::optional<Model::GameConfig> GameConfig(std::optional<std::string> tag) override;
  Client::ApiResponse<Model::GameConfig> GameConfigWithHttpInfo(std::optional<std::string> tag) override;
  engine::Task<std::optional<Model::GameConfig>> GameConfigAsync(
      std::optional<std::string> tag, engine::CancellationToken token = {}) override;
  engine::Task<Client::ApiResponse<Model::GameConfig>> GameConfigWithHttpInfoAsync(
      std::optional<std::string> tag, engine::CancellationToken token = {}) override;

  ConfigMaps GetAllConfigs() override;
  Client::ApiResponse<ConfigMaps> GetAllConfigsWithHttpInfo() override;
  engine::Task<ConfigMaps> GetAllConfigsAsync(engine::CancellationToken token = {}) override;
  engine::Task<Client::ApiResponse<ConfigMaps>> GetAllConfigsWithHttpInfoAsync(
      engine::CancellationToken token = {}) override;

  std::vector<Model::GameConfig> ListConfigs() override;
  Client::ApiResponse<std::vector<Model::GameConfig>> ListConfigsWithHttpInfo() override;
  engine::Task<std::vector<Model::GameConfig>> ListConfigsAsync(engine::CancellationToken token = {}) override;
  engine::Task<Client::ApiResponse<std::vector<Model::GameConfig>>> ListConfigsWithHttpInfoAsync(
      engine::CancellationToken token = {}) override;
};

}  // namespace Velmo::BConfigApi::Api
