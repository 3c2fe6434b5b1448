#pragma once
#include <optional>
#include <string>
#include <vector>

#include "api/client/model/Json.h"
#include "api/config/configservice/ConfigClient.h"
#include "api/config/configservice/GameConfig.h"

namespace Velmo::BConfigApi::Api {

// Every configuration document of a game: its tag to its data, in the order the service wrote them.
using ConfigMaps = nlohmann::ordered_map<std::string, Velmo::Client::JsonMap>;

// A game's configuration documents: one by its tag, all of them as a map of tag to data, or the
// list of documents. The game is named by the game-id header alone: no bearer token is sent,
// even when the configuration holds one.
#define VELMO_CONFIG_GAME_CONFIG_REST_CONTROLLER_OPERATIONS(X)                                        \
  X(Model::GameConfig, GameConfig, (Get, "/configs/{tag}"), (std::optional<std::string>, tag, Path))  \
  X(ConfigMaps, GetAllConfigs, (Get, "/configs/all"))                                                 \
  X(std::vector<Model::GameConfig>, ListConfigs, (Get, "/configs/"))
VELMO_ENDPOINT(GameConfigRestControllerApi, VELMO_CONFIG_GAME_CONFIG_REST_CONTROLLER_OPERATIONS);

}  // namespace Velmo::BConfigApi::Api
