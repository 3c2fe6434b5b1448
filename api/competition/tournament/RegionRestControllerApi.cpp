#include "api/competition/tournament/RegionRestControllerApi.h"

namespace Velmo::BTournamentApi::Api {

VELMO_OPERATION(RegionRestControllerApi, Regions, .verb = Velmo::Client::Verb::Get, .path = "/regions",
                .identity = Velmo::Client::Identity::None);
VELMO_ENDPOINT_DEFINITIONS(RegionRestControllerApi, VELMO_TOURNAMENT_REGION_REST_CONTROLLER_OPERATIONS)

}  // namespace Velmo::BTournamentApi::Api
