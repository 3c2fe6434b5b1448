/*
 * Defines the settings document from its two required nested objects.
 */
#include "api/game/GameSettingsDocument.h"

namespace Velmo::BGameApi::Model {

VELMO_MODEL_DEFINITION(GameSettingsDocument, VELMO_GAME_GAME_SETTINGS_DOCUMENT_MEMBERS)

}  // namespace Velmo::BGameApi::Model
