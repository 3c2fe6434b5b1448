#include "api/team/MemberRestControllerApi.h"

namespace Velmo::BGameApi::Api {
using Velmo::Client::Identity;
using Velmo::Client::Json;
using Velmo::Client::Place;
using Velmo::Client::Uuid;
using Velmo::Client::Verb;

namespace {
constexpr const char* kClass = "MemberRestControllerApi";
const Velmo::Client::Operation kChangeRole{.className = kClass, .name = "ChangeRole", .verb = Verb::Post,
    .path = "/v1/team/members/{memberId}/role", .parameters = {{"memberId", Place::Path}, {"role", Place::Query, true}},
    .identity = Identity::GameIdAndBearer};
const Velmo::Client::Operation kGetMemberList{.className = kClass, .name = "GetMemberList", .verb = Verb::Get,
    .path = "/v1/team/members/{teamId}/list", .parameters = {{"teamId", Place::Path}},
    .identity = Identity::GameIdAndBearer};
}  // namespace

void MemberRestControllerApi::ChangeRole(Uuid memberId, std::optional<std::string> role) {
  ChangeRoleWithHttpInfo(memberId, std::move(role));
}
Client::ApiResponse<Json> MemberRestControllerApi::ChangeRoleWithHttpInfo(Uuid memberId,
                                                                          std::optional<std::string> role) {
  return Send<Json>(kChangeRole, {memberId, role});
}
std::vector<Model::MemberResponse> MemberRestControllerApi::GetMemberList(Uuid teamId) {
  return Data(GetMemberListWithHttpInfo(teamId), kGetMemberList);
}
Client::ApiResponse<std::vector<Model::MemberResponse>> MemberRestControllerApi::GetMemberListWithHttpInfo(
    Uuid teamId) {
  return Send<std::vector<Model::MemberResponse>>(kGetMemberList, {teamId});
}

engine::Task<void> MemberRestControllerApi::ChangeRoleAsync(Uuid memberId, std::optional<std::string> role,
                                                            engine::CancellationToken token) {
  return DoneAsync(ChangeRoleWithHttpInfoAsync(memberId, std::move(role), std::move(token)));
}
engine::Task<Client::ApiResponse<Json>> MemberRestControllerApi::ChangeRoleWithHttpInfoAsync(
    Uuid memberId, std::optional<std::string> role, engine::CancellationToken token) {
  return SendAsync<Json>(kChangeRole, {memberId, role}, std::move(token));
}
engine::Task<std::vector<Model::MemberResponse>> MemberRestControllerApi::GetMemberListAsync(
    Uuid teamId, engine::CancellationToken token) {
  return DataAsync(GetMemberListWithHttpInfoAsync(teamId, std::move(token)), kGetMemberList);
}
engine::Task<Client::ApiResponse<std::vector<Model::MemberResponse>>>
MemberRestControllerApi::GetMemberListWithHttpInfoAsync(Uuid teamId, engine::CancellationToken token) {
  return SendAsync<std::vector<Model::MemberResponse>>(kGetMemberList, {teamId}, std::move(token));
}

}  // namespace Velmo::BGameApi::Api
