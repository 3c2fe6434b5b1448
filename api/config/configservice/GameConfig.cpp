/*
 * Generates the GameConfig model's definitions from its header's member list.
 */
#include "api/config/configservice/GameConfig.h"

namespace Velmo::BConfigApi::Model {

VELMO_MODEL_DEFINITION(GameConfig, VELMO_CONFIG_GAME_CONFIG_MEMBERS)

}  // namespace Velmo::BConfigApi::Model
