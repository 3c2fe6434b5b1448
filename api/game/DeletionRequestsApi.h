#pragma once
#include <optional>

#include "api/game/DeletionRequestResponse.h"
#include "api/game/GameClient.h"
#include "platform/engine/Task.h"

namespace Velmo::BGameApi::Api {

// Asks the game service to delete the player's data.
class IDeletionRequestsApiSync : public virtual Client::IApiAccessor {
 public:
  virtual std::optional<Model::DeletionRequestResponse> CreateDeletionRequest() = 0;
  virtual Client::ApiResponse<Model::DeletionRequestResponse> CreateDeletionRequestWithHttpInfo() = 0;
};

class IDeletionRequestsApiAsync : public virtual Client::IApiAccessor {
 public:
  virtual engine::Task<std::optional<Model::DeletionRequestResponse>> CreateDeletionRequestAsync(
      engine::CancellationToken token = {}) = 0;
  virtual engine::Task<Client::ApiResponse<Model::DeletionRequestResponse>> CreateDeletionRequestWithHttpInfoAsync(
      engine::CancellationToken token = {}) = 0;
};

class IDeletionRequestsApi : public IDeletionRequestsApiSync, public IDeletionRequestsApiAsync {};

class DeletionRequestsApi : public Client::ApiAccessor, public IDeletionRequestsApi {
 public:
  using ApiAccessor::ApiAccessor;

  std::optional<Model::DeletionRequestResponse> CreateDeletionRequest() override;
  Client::ApiResponse<Model::DeletionRequestResponse> CreateDeletionRequestWithHttpInfo() override;
  engine::Task<std::optional<Model::DeletionRequestResponse>> CreateDeletionRequestAsync(
      engine::CancellationToken token = {}) override;
  engine::Task<Client::ApiResponse<Model::DeletionRequestResponse>> CreateDeletionRequestWithHttpInfoAsync(
      engine::CancellationToken token = {}) override;
};

}  // namespace Velmo::BGameApi::Api
