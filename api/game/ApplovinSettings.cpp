/*
 * Defines ApplovinSettings from its list, whose one key is marked secret.
 */
#include "api/game/ApplovinSettings.h"

namespace Velmo::BGameApi::Model {

VELMO_MODEL_DEFINITION(ApplovinSettings, VELMO_GAME_APPLOVIN_SETTINGS_MEMBERS)

}  // namespace Velmo::BGameApi::Model
