#pragma once
#include <string>
#include <vector>

#include "api/competition/tournament/TournamentClient.h"

namespace Velmo::BTournamentApi::Api {

// The region names the tournament service knows, as it spells them (GET "/regions", directly
// under the base path). Sends no game id and no bearer token, whatever the configuration holds.
#define VELMO_TOURNAMENT_REGION_REST_CONTROLLER_OPERATIONS(X)  \
  X(std::vector<std::string>, Regions, (Get, "/regions"))
VELMO_ENDPOINT(RegionRestControllerApi, VELMO_TOURNAMENT_REGION_REST_CONTROLLER_OPERATIONS);

}  // namespace Velmo::BTournamentApi::Api
