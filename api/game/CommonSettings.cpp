/*
 * Defines CommonSettings from four nested SDK objects and one secret text.
 */
#include "api/game/CommonSettings.h"

namespace Velmo::BGameApi::Model {

VELMO_MODEL_DEFINITION(CommonSettings, VELMO_GAME_COMMON_SETTINGS_MEMBERS)

}  // namespace Velmo::BGameApi::Model
