#pragma once
#include <optional>

#include "api/game/DeletionRequestResponse.h"
#include "api/game/GameClient.h"

namespace Velmo::BGameApi::Api {

// Asks the game service to delete the player's data.
#define VELMO_GAME_DELETION_REQUESTS_OPERATIONS(X)                                           \
  X(Model::DeletionRequestResponse, CreateDeletionRequest, (Post, "/v1/deletion-requests"))
VELMO_ENDPOINT(DeletionRequestsApi, VELMO_GAME_DELETION_REQUESTS_OPERATIONS);

}  // namespace Velmo::BGameApi::Api
