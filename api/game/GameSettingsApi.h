#pragma once
#include <optional>
#include <vector>

#include "api/client/model/Uuid.h"
#include "api/game/GameClient.h"
#include "api/game/GameNetworksResponse.h"
#include "api/game/GameSettingsDocument.h"
#include "api/game/LibraryVersionsResponse.h"
#include "api/game/MediationConfigResponse.h"
#include "api/game/ValidationResponse.h"

namespace Velmo::BGameApi::Api {

// Game settings read with a build key: the mediation configurations (GET
// "/v1/mediation-configs") and, for one game, its settings document (GET
// "/v1/game-settings/{gameId}") with its library versions, networks and validation report
// (sub-paths of it). The only credential is "X-BUILD-KEY" from the configuration's key (and its
// prefix, when one is set); the game id and bearer token of a configuration are never sent. The
// key is a credential: nothing here logs it.
#define VELMO_GAME_SETTINGS_OPERATIONS(X)                                                                             \
  X(std::vector<Model::MediationConfigResponse>, Configs, (Get, "/v1/mediation-configs"))                             \
  X(Model::LibraryVersionsResponse, LibraryVersions, (Get, "/v1/game-settings/{gameId}/library-versions"),            \
    (Velmo::Client::Uuid, gameId, Path))                                                                              \
  X(Model::GameNetworksResponse, Networks, (Get, "/v1/game-settings/{gameId}/networks"),                              \
    (Velmo::Client::Uuid, gameId, Path))                                                                              \
  X(Model::GameSettingsEnvelope, Settings, (Get, "/v1/game-settings/{gameId}"), (Velmo::Client::Uuid, gameId, Path))  \
  X(Model::ValidationResponse, Validation, (Get, "/v1/game-settings/{gameId}/validation"),                            \
    (Velmo::Client::Uuid, gameId, Path))
VELMO_ENDPOINT(GameSettingsApi, VELMO_GAME_SETTINGS_OPERATIONS);

}  // namespace Velmo::BGameApi::Api
