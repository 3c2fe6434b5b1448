#include "api/game/GameSettingsApi.h"

namespace Velmo::BGameApi::Api {

VELMO_OPERATION(GameSettingsApi, Configs, .verb = Verb::Get, .path = "/v1/mediation-configs",
                .identity = Identity::BuildKey);
VELMO_OPERATION(GameSettingsApi, LibraryVersions, .verb = Verb::Get,
                .path = "/v1/game-settings/{gameId}/library-versions", .parameters = {{"gameId", Place::Path, true}},
                .identity = Identity::BuildKey);
VELMO_OPERATION(GameSettingsApi, Networks, .verb = Verb::Get, .path = "/v1/game-settings/{gameId}/networks",
                .parameters = {{"gameId", Place::Path, true}}, .identity = Identity::BuildKey);
VELMO_OPERATION(GameSettingsApi, Settings, .verb = Verb::Get, .path = "/v1/game-settings/{gameId}",
                .parameters = {{"gameId", Place::Path, true}}, .identity = Identity::BuildKey);
VELMO_OPERATION(GameSettingsApi, Validation, .verb = Verb::Get, .path = "/v1/game-settings/{gameId}/validation",
                .parameters = {{"gameId", Place::Path, true}}, .identity = Identity::BuildKey);
VELMO_ENDPOINT_DEFINITIONS(GameSettingsApi, VELMO_GAME_SETTINGS_OPERATIONS)

}  // namespace Velmo::BGameApi::Api
