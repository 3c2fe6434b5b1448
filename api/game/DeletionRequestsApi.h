#pragma once
#include "api/game/DeletionRequestResponse.h"
#include "api/game/GameClient.h"
#include "platform/engine/Task.h"

namespace Velmo::BGameApi::Api {

// Asks the game service to delete the player's data: POST "/v1/deletion-requests" without a
// body, with the game-id header and the bearer token of the configuration.
class DeletionRequestsApi : public ::Velmo::BGameApi::Client::ApiAccessor {
 public:
  using ApiAccessor::ApiAccessor;

  Model::DeletionRequestResponse CreateDeletionRequest();
  Velmo::Client::ApiResponse<Model::DeletionRequestResponse> CreateDeletionRequestWithHttpInfo();
  engine::Task<Model::DeletionRequestResponse> CreateDeletionRequestAsync(engine::CancellationToken token = {});
  engine::Task<Velmo::Client::ApiResponse<Model::DeletionRequestResponse>> CreateDeletionRequestWithHttpInfoAsync(
      engine::CancellationToken token = {});

 private:
  Velmo::Client::RequestOptions CreateDeletionRequestOptions() const;
};

}  // namespace Velmo::BGameApi::Api
