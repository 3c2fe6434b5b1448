#include "api/team/TeamRestControllerApi.h"

namespace Velmo::BGameApi::Api {

VELMO_OPERATION(TeamRestControllerApi, CreateTeam, .verb = Verb::Post, .path = "/v1/team/create",
                .parameters = {{"teamCreateRequest", Place::Body, true}}, .contentTypes = {"application/json"},
                .identity = Identity::GameIdAndBearer);
VELMO_OPERATION(TeamRestControllerApi, GetRandomTeams, .verb = Verb::Get, .path = "/v1/team/random",
                .parameters = {{"count", Place::Query}, {"region", Place::Query}},
                .identity = Identity::GameIdAndBearer);
VELMO_OPERATION(TeamRestControllerApi, GetTeamInfo, .verb = Verb::Get, .path = "/v1/team/{teamId}/info",
                .parameters = {{"teamId", Place::Path}}, .identity = Identity::GameIdAndBearer);
VELMO_OPERATION(TeamRestControllerApi, GetTopTeams, .verb = Verb::Get, .path = "/v1/team/top",
                .parameters = {{"page", Place::Query}, {"size", Place::Query}, {"region", Place::Query}},
                .identity = Identity::GameIdAndBearer);
VELMO_OPERATION(TeamRestControllerApi, SearchTeams, .verb = Verb::Get, .path = "/v1/team/search",
                .parameters = {{"query", Place::Query, true}}, .identity = Identity::GameIdAndBearer);
VELMO_OPERATION(TeamRestControllerApi, UpdateTeam, .verb = Verb::Put, .path = "/v1/team/{teamId}/update",
                .parameters = {{"teamId", Place::Path}, {"teamUpdateRequest", Place::Body, true}},
                .contentTypes = {"application/json"}, .identity = Identity::GameIdAndBearer);
VELMO_ENDPOINT_DEFINITIONS(TeamRestControllerApi, VELMO_GAME_TEAM_REST_CONTROLLER_OPERATIONS)

}  // namespace Velmo::BGameApi::Api
