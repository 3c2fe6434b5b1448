#include "api/game/DeletionRequestsApi.h"

namespace Velmo::BGameApi::Api {

// POST without a body.
VELMO_OPERATION(DeletionRequestsApi, CreateDeletionRequest, .verb = Verb::Post, .path = "/v1/deletion-requests",
                .identity = Identity::GameIdAndBearer);
VELMO_ENDPOINT_DEFINITIONS(DeletionRequestsApi, VELMO_GAME_DELETION_REQUESTS_OPERATIONS)

}  // namespace Velmo::BGameApi::Api
