/*
 * Defines the one-member wrapper around the settings document.
 */
#include "api/game/GameSettingsEnvelope.h"

namespace Velmo::BGameApi::Model {

VELMO_MODEL_DEFINITION(GameSettingsEnvelope, VELMO_GAME_GAME_SETTINGS_ENVELOPE_MEMBERS)

}  // namespace Velmo::BGameApi::Model
