#include "api/team/RoomRestControllerApi.h"

namespace Velmo::BGameApi::Api {
using Velmo::Client::Identity;
using Velmo::Client::Place;
using Velmo::Client::Uuid;
using Velmo::Client::Verb;

namespace {
constexpr const char* kClass = "RoomRestControllerApi";
const Velmo::Client::Operation kGetMembers{.className = kClass, .name = "GetMembers", .verb = Verb::Get,
    .path = "/v1/rooms/{roomId}/members", .parameters = {{"roomId", Place::Path}},
    .identity = Identity::GameIdAndBearer};
const Velmo::Client::Operation kGetRoom{.className = kClass, .name = "GetRoom", .verb = Verb::Get,
    .path = "/v1/rooms/{roomId}/room", .parameters = {{"roomId", Place::Path}}, .identity = Identity::GameIdAndBearer};
}  // namespace

std::vector<Model::RoomMemberDto> RoomRestControllerApi::GetMembers(Uuid roomId) {
  return Data(GetMembersWithHttpInfo(roomId), kGetMembers);
}
Client::ApiResponse<std::vector<Model::RoomMemberDto>> RoomRestControllerApi::GetMembersWithHttpInfo(Uuid roomId) {
  return Send<std::vector<Model::RoomMemberDto>>(kGetMembers, {roomId});
}
std::optional<Model::RoomDto> RoomRestControllerApi::GetRoom(Uuid roomId) {
  return Data(GetRoomWithHttpInfo(roomId), kGetRoom);
}
Client::ApiResponse<Model::RoomDto> RoomRestControllerApi::GetRoomWithHttpInfo(Uuid roomId) {
  return Send<Model::RoomDto>(kGetRoom, {roomId});
}

engine::Task<std::vector<Model::RoomMemberDto>> RoomRestControllerApi::GetMembersAsync(
    Uuid roomId, engine::CancellationToken token) {
  return DataAsync(GetMembersWithHttpInfoAsync(roomId, std::move(token)), kGetMembers);
}
engine::Task<Client::ApiResponse<std::vector<Model::RoomMemberDto>>> RoomRestControllerApi::GetMembersWithHttpInfoAsync(
    Uuid roomId, engine::CancellationToken token) {
  return SendAsync<std::vector<Model::RoomMemberDto>>(kGetMembers, {roomId}, std::move(token));
}
engine::Task<std::optional<Model::RoomDto>> RoomRestControllerApi::GetRoomAsync(Uuid roomId,
                                                                                engine::CancellationToken token) {
  return DataAsync(GetRoomWithHttpInfoAsync(roomId, std::move(token)), kGetRoom);
}
engine::Task<Client::ApiResponse<Model::RoomDto>> RoomRestControllerApi::GetRoomWithHttpInfoAsync(
    Uuid roomId, engine::CancellationToken token) {
  return SendAsync<Model::RoomDto>(kGetRoom, {roomId}, std::move(token));
}

}  // namespace Velmo::BGameApi::Api
