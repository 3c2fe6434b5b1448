/*
 * Defines AdsSettings from the same member list its class body expands.
 */
#include "api/game/AdsSettings.h"

namespace Velmo::BGameApi::Model {

VELMO_MODEL_DEFINITION(AdsSettings, VELMO_GAME_ADS_SETTINGS_MEMBERS)

}  // namespace Velmo::BGameApi::Model
