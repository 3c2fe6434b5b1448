/*
 * Defines MaxSettings from three required objects, each holding per-platform values.
 */
#include "api/game/MaxSettings.h"

namespace Velmo::BGameApi::Model {

VELMO_MODEL_DEFINITION(MaxSettings, VELMO_GAME_MAX_SETTINGS_MEMBERS)

}  // namespace Velmo::BGameApi::Model
