/*
 * Expands the one-entry member list, secret flag included, into AdjustSettings' definitions.
 */
#include "api/game/AdjustSettings.h"

namespace Velmo::BGameApi::Model {

VELMO_MODEL_DEFINITION(AdjustSettings, VELMO_GAME_ADJUST_SETTINGS_MEMBERS)

}  // namespace Velmo::BGameApi::Model
