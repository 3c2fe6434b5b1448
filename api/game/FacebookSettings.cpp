/*
 * Defines FacebookSettings; of its two texts only the token is secret.
 */
#include "api/game/FacebookSettings.h"

namespace Velmo::BGameApi::Model {

VELMO_MODEL_DEFINITION(FacebookSettings, VELMO_GAME_FACEBOOK_SETTINGS_MEMBERS)

}  // namespace Velmo::BGameApi::Model
