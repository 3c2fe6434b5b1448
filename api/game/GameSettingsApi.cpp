/*
 * Defines five GET operations, identified by build key through the extra argument.
 */
#include "api/game/GameSettingsApi.h"

namespace Velmo::BGameApi::Api {

VELMO_ENDPOINT_DEFINITIONS(GameSettingsApi, VELMO_GAME_SETTINGS_OPERATIONS, .identity = Identity::BuildKey)

}  // namespace Velmo::BGameApi::Api
