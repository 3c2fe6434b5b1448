#include "api/team/ParticipationRestControllerApi.h"

namespace Velmo::BGameApi::Api {
using Velmo::Client::Identity;
using Velmo::Client::Json;
using Velmo::Client::Place;
using Velmo::Client::Uuid;
using Velmo::Client::Verb;

namespace {
constexpr const char* kClass = "ParticipationRestControllerApi";
const Velmo::Client::Operation kCreateRequest{.className = kClass, .name = "CreateRequest", .verb = Verb::Post,
    .path = "/v1/team/participation/{teamId}/join", .parameters = {{"teamId", Place::Path}},
    .identity = Identity::GameIdAndBearer};
const Velmo::Client::Operation kGetPendingRequests{.className = kClass, .name = "GetPendingRequests", .verb = Verb::Get,
    .path = "/v1/team/participation/{teamId}/requests", .parameters = {{"teamId", Place::Path}},
    .identity = Identity::GameIdAndBearer};
const Velmo::Client::Operation kHandleRequest{.className = kClass, .name = "HandleRequest", .verb = Verb::Post,
    .path = "/v1/team/participation/{requestId}/handle",
    .parameters = {{"requestId", Place::Path}, {"status", Place::Query, true}}, .identity = Identity::GameIdAndBearer};
const Velmo::Client::Operation kKickMember{.className = kClass, .name = "KickMember", .verb = Verb::Post,
    .path = "/v1/team/participation/kick", .parameters = {{"memberId", Place::Query}, {"reason", Place::Query, true}},
    .identity = Identity::GameIdAndBearer};
const Velmo::Client::Operation kLeaveTeam{.className = kClass, .name = "LeaveTeam", .verb = Verb::Post,
    .path = "/v1/team/participation/leave", .identity = Identity::GameIdAndBearer};
}  // namespace

std::optional<Model::ParticipationResponse> ParticipationRestControllerApi::CreateRequest(Uuid teamId) {
  return Data(CreateRequestWithHttpInfo(teamId), kCreateRequest);
}
Client::ApiResponse<Model::ParticipationResponse> ParticipationRestControllerApi::CreateRequestWithHttpInfo(
    Uuid teamId) {
  return Send<Model::ParticipationResponse>(kCreateRequest, {teamId});
}
std::vector<Model::ParticipationResponse> ParticipationRestControllerApi::GetPendingRequests(Uuid teamId) {
  return Data(GetPendingRequestsWithHttpInfo(teamId), kGetPendingRequests);
}
Client::ApiResponse<std::vector<Model::ParticipationResponse>>
ParticipationRestControllerApi::GetPendingRequestsWithHttpInfo(Uuid teamId) {
  return Send<std::vector<Model::ParticipationResponse>>(kGetPendingRequests, {teamId});
}
std::optional<Model::ParticipationResponse> ParticipationRestControllerApi::HandleRequest(
    Uuid requestId, std::optional<std::string> status) {
  return Data(HandleRequestWithHttpInfo(requestId, std::move(status)), kHandleRequest);
}
Client::ApiResponse<Model::ParticipationResponse> ParticipationRestControllerApi::HandleRequestWithHttpInfo(
    Uuid requestId, std::optional<std::string> status) {
  return Send<Model::ParticipationResponse>(kHandleRequest, {requestId, status});
}
void ParticipationRestControllerApi::KickMember(Uuid memberId, std::optional<std::string> reason) {
  KickMemberWithHttpInfo(memberId, std::move(reason));
}
Client::ApiResponse<Json> ParticipationRestControllerApi::KickMemberWithHttpInfo(Uuid memberId,
                                                                                 std::optional<std::string> reason) {
  return Send<Json>(kKickMember, {memberId, reason});
}
void ParticipationRestControllerApi::LeaveTeam() { LeaveTeamWithHttpInfo(); }
Client::ApiResponse<Json> ParticipationRestControllerApi::LeaveTeamWithHttpInfo() { return Send<Json>(kLeaveTeam); }

engine::Task<std::optional<Model::ParticipationResponse>> ParticipationRestControllerApi::CreateRequestAsync(
    Uuid teamId, engine::CancellationToken token) {
  return DataAsync(CreateRequestWithHttpInfoAsync(teamId, std::move(token)), kCreateRequest);
}
engine::Task<Client::ApiResponse<Model::ParticipationResponse>>
ParticipationRestControllerApi::CreateRequestWithHttpInfoAsync(Uuid teamId, engine::CancellationToken token) {
  return SendAsync<Model::ParticipationResponse>(kCreateRequest, {teamId}, std::move(token));
}
engine::Task<std::vector<Model::ParticipationResponse>> ParticipationRestControllerApi::GetPendingRequestsAsync(
    Uuid teamId, engine::CancellationToken token) {
  return DataAsync(GetPendingRequestsWithHttpInfoAsync(teamId, std::move(token)), kGetPendingRequests);
}
engine::Task<Client::ApiResponse<std::vector<Model::ParticipationResponse>>>
ParticipationRestControllerApi::GetPendingRequestsWithHttpInfoAsync(Uuid teamId, engine::CancellationToken token) {
  return SendAsync<std::vector<Model::ParticipationResponse>>(kGetPendingRequests, {teamId}, std::move(token));
}
engine::Task<std::optional<Model::ParticipationResponse>> ParticipationRestControllerApi::HandleRequestAsync(
    Uuid requestId, std::optional<std::string> status, engine::CancellationToken token) {
  return DataAsync(HandleRequestWithHttpInfoAsync(requestId, std::move(status), std::move(token)), kHandleRequest);
}
engine::Task<Client::ApiResponse<Model::ParticipationResponse>>
ParticipationRestControllerApi::HandleRequestWithHttpInfoAsync(Uuid requestId, std::optional<std::string> status,
                                                               engine::CancellationToken token) {
  return SendAsync<Model::ParticipationResponse>(kHandleRequest, {requestId, status}, std::move(token));
}
engine::Task<void> ParticipationRestControllerApi::KickMemberAsync(Uuid memberId, std::optional<std::string> reason,
                                                                   engine::CancellationToken token) {
  return DoneAsync(KickMemberWithHttpInfoAsync(memberId, std::move(reason), std::move(token)));
}
engine::Task<Client::ApiResponse<Json>> ParticipationRestControllerApi::KickMemberWithHttpInfoAsync(
    Uuid memberId, std::optional<std::string> reason, engine::CancellationToken token) {
  return SendAsync<Json>(kKickMember, {memberId, reason}, std::move(token));
}
engine::Task<void> ParticipationRestControllerApi::LeaveTeamAsync(engine::CancellationToken token) {
  return DoneAsync(LeaveTeamWithHttpInfoAsync(std::move(token)));
}
engine::Task<Client::ApiResponse<Json>> ParticipationRestControllerApi::LeaveTeamWithHttpInfoAsync(
    engine::CancellationToken token) {
  return SendAsync<Json>(kLeaveTeam, {}, std::move(token));
}

}  // namespace Velmo::BGameApi::Api
