#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "api/client/model/Uuid.h"
#include "api/game/GameClient.h"
#include "api/team/TeamCreateRequest.h"
#include "api/team/TeamResponse.h"
#include "api/team/TeamUpdateRequest.h"

namespace Velmo::BGameApi::Api {

// Teams: creating one, random and top teams (for a free-text region when given), searching by text,
// reading one and updating it. Creating and updating send a JSON body. Game-id header and bearer
// token from the configuration.
#define VELMO_GAME_TEAM_REST_CONTROLLER_OPERATIONS(X)                                                                  \
  X(Model::TeamResponse, CreateTeam, (std::optional<Model::TeamCreateRequest>, teamCreateRequest))                     \
  X(std::vector<Model::TeamResponse>, GetRandomTeams, (std::int32_t, count), (std::optional<std::string>, region, {})) \
  X(Model::TeamResponse, GetTeamInfo, (Velmo::Client::Uuid, teamId))                                                   \
  X(std::vector<Model::TeamResponse>, GetTopTeams, (std::int32_t, page), (std::int32_t, size),                         \
    (std::optional<std::string>, region, {}))                                                                          \
  X(std::vector<Model::TeamResponse>, SearchTeams, (std::optional<std::string>, query))                                \
  X(Model::TeamResponse, UpdateTeam, (Velmo::Client::Uuid, teamId),                                                    \
    (std::optional<Model::TeamUpdateRequest>, teamUpdateRequest))
VELMO_ENDPOINT(TeamRestControllerApi, VELMO_GAME_TEAM_REST_CONTROLLER_OPERATIONS);

}  // namespace Velmo::BGameApi::Api
