#include "api/config/configservice/GameConfigRestControllerApi.h"

namespace Velmo::BConfigApi::Api {

VELMO_OPERATION(GameConfigRestControllerApi, GameConfig, .verb = Verb::Get, .path = "/configs/{tag}",
                .parameters = {{"tag", Place::Path, true}}, .identity = Identity::GameId);
VELMO_OPERATION(GameConfigRestControllerApi, GetAllConfigs, .verb = Verb::Get, .path = "/configs/all",
                .identity = Identity::GameId);
VELMO_OPERATION(GameConfigRestControllerApi, ListConfigs, .verb = Verb::Get, .path = "/configs/",
                .identity = Identity::GameId);
VELMO_ENDPOINT_DEFINITIONS(GameConfigRestControllerApi, VELMO_CONFIG_GAME_CONFIG_REST_CONTROLLER_OPERATIONS)

}  // namespace Velmo::BConfigApi::Api
