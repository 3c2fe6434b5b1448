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
#define VELMO_GAME_TEAM_REST_CONTROLLER_OPERATIONS(X)                                                          \
  X(Model::TeamResponse, CreateTeam, (Post, "/v1/team/create"),                                                \
    (std::optional<Model::TeamCreateRequest>, teamCreateRequest, Body.Required()))                             \
  X(std::vector<Model::TeamResponse>, GetRandomTeams, (Get, "/v1/team/random"), (std::int32_t, count, Query),  \
    (std::optional<std::string>, region, Query, {}))                                                           \
  X(Model::TeamResponse, GetTeamInfo, (Get, "/v1/team/{teamId}/info"), (Velmo::Client::Uuid, teamId, Path))    \
  X(std::vector<Model::TeamResponse>, GetTopTeams, (Get, "/v1/team/top"), (std::int32_t, page, Query),         \
    (std::int32_t, size, Query), (std::optional<std::string>, region, Query, {}))                              \
  X(std::vector<Model::TeamResponse>, SearchTeams, (Get, "/v1/team/search"),                                   \
    (std::optional<std::string>, query, Query.Required()))                                                     \
  X(Model::TeamResponse, UpdateTeam, (Put, "/v1/team/{teamId}/update"), (Velmo::Client::Uuid, teamId, Path),   \
    (std::optional<Model::TeamUpdateRequest>, teamUpdateRequest, Body.Required()))
VELMO_ENDPOINT(TeamRestControllerApi, VELMO_GAME_TEAM_REST_CONTROLLER_OPERATIONS);

}  // namespace Velmo::BGameApi::Api
