#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "api/client/model/Json.h"
#include "api/client/model/Uuid.h"
#include "api/game/GameClient.h"
#include "api/team/HelpRequestDto.h"

namespace Velmo::BGameApi::Api {

// A team's help requests: asking for help (POST "/v1/team/help/request", amount and kind in the
// query), the team's active requests, its weekly count of help responses (for one user when given)
// and answering a request. No operation sends a body. Game-id header and bearer token from the
// configuration.
#define VELMO_GAME_HELP_REST_CONTROLLER_OPERATIONS(X)                                                               \
  X(void, CreateHelpRequest, (Post, "/v1/team/help/request"), (std::int32_t, amount, Query),                        \
    (std::optional<std::string>, type, Query.Required()))                                                           \
  X(std::vector<Model::HelpRequestDto>, GetAllActiveRequestsByTeam, (Get, "/v1/team/help/{teamId}/requests"),       \
    (Velmo::Client::Uuid, teamId, Path))                                                                            \
  X(std::int32_t, GetWeeklyHelpResponseCount, (Get, "/v1/team/help/{teamId}/count"),                                \
    (Velmo::Client::Uuid, teamId, Path), (std::optional<Velmo::Client::Uuid>, userId, Query, {}))                   \
  X(void, ResponseToRequest, (Post, "/v1/team/help/{requestId}/response"), (Velmo::Client::Uuid, requestId, Path))
VELMO_ENDPOINT(HelpRestControllerApi, VELMO_GAME_HELP_REST_CONTROLLER_OPERATIONS);

}  // namespace Velmo::BGameApi::Api
