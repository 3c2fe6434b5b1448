#include "api/team/HelpInventoryRestControllerApi.h"

namespace Velmo::BGameApi::Api {
using Velmo::Client::Identity;
using Velmo::Client::Json;
using Velmo::Client::Place;
using Velmo::Client::Uuid;
using Velmo::Client::Verb;

namespace {
constexpr const char* kClass = "HelpInventoryRestControllerApi";
const Velmo::Client::Operation kGetUserActiveInventoryList{.className = kClass, .name = "GetUserActiveInventoryList",
    .verb = Verb::Get, .path = "/v1/team/help/inventory/list", .identity = Identity::GameIdAndBearer};
const Velmo::Client::Operation kUseInventory{.className = kClass, .name = "UseInventory", .verb = Verb::Post,
    .path = "/v1/team/help/inventory/{inventoryId}/use", .parameters = {{"inventoryId", Place::Path}},
    .identity = Identity::GameIdAndBearer};
}  // namespace

std::vector<Model::InventoryResponse> HelpInventoryRestControllerApi::GetUserActiveInventoryList() {
  return Data(GetUserActiveInventoryListWithHttpInfo(), kGetUserActiveInventoryList);
}
Client::ApiResponse<std::vector<Model::InventoryResponse>>
HelpInventoryRestControllerApi::GetUserActiveInventoryListWithHttpInfo() {
  return Send<std::vector<Model::InventoryResponse>>(kGetUserActiveInventoryList);
}
void HelpInventoryRestControllerApi::UseInventory(Uuid inventoryId) { UseInventoryWithHttpInfo(inventoryId); }
Client::ApiResponse<Json> HelpInventoryRestControllerApi::UseInventoryWithHttpInfo(Uuid inventoryId) {
  return Send<Json>(kUseInventory, {inventoryId});
}

engine::Task<std::vector<Model::InventoryResponse>> HelpInventoryRestControllerApi::GetUserActiveInventoryListAsync(
    engine::CancellationToken token) {
  return DataAsync(GetUserActiveInventoryListWithHttpInfoAsync(std::move(token)), kGetUserActiveInventoryList);
}
engine::Task<Client::ApiResponse<std::vector<Model::InventoryResponse>>>
HelpInventoryRestControllerApi::GetUserActiveInventoryListWithHttpInfoAsync(engine::CancellationToken token) {
  return SendAsync<std::vector<Model::InventoryResponse>>(kGetUserActiveInventoryList, {}, std::move(token));
}
engine::Task<void> HelpInventoryRestControllerApi::UseInventoryAsync(Uuid inventoryId,
                                                                     engine::CancellationToken token) {
  return DoneAsync(UseInventoryWithHttpInfoAsync(inventoryId, std::move(token)));
}
engine::Task<Client::ApiResponse<Json>> HelpInventoryRestControllerApi::UseInventoryWithHttpInfoAsync(
    Uuid inventoryId, engine::CancellationToken token) {
  return SendAsync<Json>(kUseInventory, {inventoryId}, std::move(token));
}

}  // namespace Velmo::BGameApi::Api
