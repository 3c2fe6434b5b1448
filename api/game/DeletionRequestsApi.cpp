/*
 * Defines the endpoint's single operation, a POST that takes no parameters.
 */
#include "api/game/DeletionRequestsApi.h"

namespace Velmo::BGameApi::Api {

VELMO_ENDPOINT_DEFINITIONS(DeletionRequestsApi, VELMO_GAME_DELETION_REQUESTS_OPERATIONS)

}  // namespace Velmo::BGameApi::Api
