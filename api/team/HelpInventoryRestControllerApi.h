#pragma once
#include <vector>

#include "api/client/model/Json.h"
#include "api/client/model/Uuid.h"
#include "api/game/GameClient.h"
#include "api/team/InventoryResponse.h"
#include "platform/engine/Task.h"

namespace Velmo::BGameApi::Api {

// The calling user's help inventory: the active items and using one of them. Game-id header and
// bearer token from the configuration.
class IHelpInventoryRestControllerApiSync : public virtual Client::IApiAccessor {
 public:
  virtual std::vector<Model::InventoryResponse> GetUserActiveInventoryList() = 0;
  virtual Client::ApiResponse<std::vector<Model::InventoryResponse>> GetUserActiveInventoryListWithHttpInfo() = 0;
  virtual void UseInventory(Velmo::Client::Uuid inventoryId) = 0;
  virtual Client::ApiResponse<Velmo::Client::Json> UseInventoryWithHttpInfo(Velmo::Client::Uuid inventoryId) = 0;
};

class IHelpInventoryRestControllerApiAsync : public virtual Client::IApiAccessor {
 public:
  virtual engine::Task<std::vector<Model::InventoryResponse>> GetUserActiveInventoryListAsync(
      engine::CancellationToken token = {}) = 0;
  virtual engine::Task<Client::ApiResponse<std::vector<Model::InventoryResponse>>>
  GetUserActiveInventoryListWithHttpInfoAsync(engine::CancellationToken token = {}) = 0;
  virtual engine::Task<void> UseInventoryAsync(Velmo::Client::Uuid inventoryId,
                                               engine::CancellationToken token = {}) = 0;
  virtual engine::Task<Client::ApiResponse<Velmo::Client::Json>> UseInventoryWithHttpInfoAsync(
      Velmo::Client::Uuid inventoryId, engine::CancellationToken token = {}) = 0;
};

class IHelpInventoryRestControllerApi : public IHelpInventoryRestControllerApiSync,
                                        public IHelpInventoryRestControllerApiAsync {};

class HelpInventoryRestControllerApi : public Client::ApiAccessor, public IHelpInventoryRestControllerApi {
 public:
  using ApiAccessor::ApiAccessor;

  std::vector<Model::InventoryResponse> GetUserActiveInventoryList() override;
  Client::ApiResponse<std::vector<Model::InventoryResponse>> GetUserActiveInventoryListWithHttpInfo() override;
  void UseInventory(Velmo::Client::Uuid inventoryId) override;
  Client::ApiResponse<Velmo::Client::Json> UseInventoryWithHttpInfo(Velmo::Client::Uuid inventoryId) override;

  engine::Task<std::vector<Model::InventoryResponse>> GetUserActiveInventoryListAsync(
      engine::CancellationToken token = {}) override;
  engine::Task<Client::ApiResponse<std::vector<Model::InventoryResponse>>> GetUserActiveInventoryListWithHttpInfoAsync(
      engine::CancellationToken token = {}) override;
  engine::Task<void> UseInventoryAsync(Velmo::Client::Uuid inventoryId, engine::CancellationToken token = {}) override;
  engine::Task<Client::ApiResponse<Velmo::Client::Json>> UseInventoryWithHttpInfoAsync(
      Velmo::Client::Uuid inventoryId, engine::CancellationToken token = {}) override;
};

}  // namespace Velmo::BGameApi::Api
