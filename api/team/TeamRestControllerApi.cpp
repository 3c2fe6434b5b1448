#include "api/team/TeamRestControllerApi.h"

namespace Velmo::BGameApi::Api {
using Velmo::Client::Identity;
using Velmo::Client::Place;
using Velmo::Client::Uuid;
using Velmo::Client::Verb;

namespace {
constexpr const char* kClass = "TeamRestControllerApi";
const Velmo::Client::Operation kCreateTeam{.className = kClass, .name = "CreateTeam", .verb = Verb::Post,
    .path = "/v1/team/create", .parameters = {{"teamCreateRequest", Place::Body, true}},
    .contentTypes = {"application/json"}, .identity = Identity::GameIdAndBearer};
const Velmo::Client::Operation kGetRandomTeams{.className = kClass, .name = "GetRandomTeams", .verb = Verb::Get,
    .path = "/v1/team/random", .parameters = {{"count", Place::Query}, {"region", Place::Query}},
    .identity = Identity::GameIdAndBearer};
const Velmo::Client::Operation kGetTeamInfo{.className = kClass, .name = "GetTeamInfo", .verb = Verb::Get,
    .path = "/v1/team/{teamId}/info", .parameters = {{"teamId", Place::Path}}, .identity = Identity::GameIdAndBearer};
const Velmo::Client::Operation kGetTopTeams{.className = kClass, .name = "GetTopTeams", .verb = Verb::Get,
    .path = "/v1/team/top", .parameters = {{"page", Place::Query}, {"size", Place::Query}, {"region", Place::Query}},
    .identity = Identity::GameIdAndBearer};
const Velmo::Client::Operation kSearchTeams{.className = kClass, .name = "SearchTeams", .verb = Verb::Get,
    .path = "/v1/team/search", .parameters = {{"query", Place::Query, true}}, .identity = Identity::GameIdAndBearer};
const Velmo::Client::Operation kUpdateTeam{.className = kClass, .name = "UpdateTeam", .verb = Verb::Put,
    .path = "/v1/team/{teamId}/update",
    .parameters = {{"teamId", Place::Path}, {"teamUpdateRequest", Place::Body, true}},
    .contentTypes = {"application/json"}, .identity = Identity::GameIdAndBearer};
}  // namespace

std::optional<Model::TeamResponse> TeamRestControllerApi::CreateTeam(
    std::optional<Model::TeamCreateRequest> teamCreateRequest) {
  return Data(CreateTeamWithHttpInfo(std::move(teamCreateRequest)), kCreateTeam);
}
Client::ApiResponse<Model::TeamResponse> TeamRestControllerApi::CreateTeamWithHttpInfo(
    std::optional<Model::TeamCreateRequest> teamCreateRequest) {
  return Send<Model::TeamResponse>(kCreateTeam, {teamCreateRequest});
}
std::vector<Model::TeamResponse> TeamRestControllerApi::GetRandomTeams(std::int32_t count,
                                                                       std::optional<std::string> region) {
  return Data(GetRandomTeamsWithHttpInfo(count, std::move(region)), kGetRandomTeams);
}
Client::ApiResponse<std::vector<Model::TeamResponse>> TeamRestControllerApi::GetRandomTeamsWithHttpInfo(
    std::int32_t count, std::optional<std::string> region) {
  return Send<std::vector<Model::TeamResponse>>(kGetRandomTeams, {count, region});
}
std::optional<Model::TeamResponse> TeamRestControllerApi::GetTeamInfo(Uuid teamId) {
  return Data(GetTeamInfoWithHttpInfo(teamId), kGetTeamInfo);
}
Client::ApiResponse<Model::TeamResponse> TeamRestControllerApi::GetTeamInfoWithHttpInfo(Uuid teamId) {
  return Send<Model::TeamResponse>(kGetTeamInfo, {teamId});
}
std::vector<Model::TeamResponse> TeamRestControllerApi::GetTopTeams(std::int32_t page, std::int32_t size,
                                                                    std::optional<std::string> region) {
  return Data(GetTopTeamsWithHttpInfo(page, size, std::move(region)), kGetTopTeams);
}
Client::ApiResponse<std::vector<Model::TeamResponse>> TeamRestControllerApi::GetTopTeamsWithHttpInfo(
    std::int32_t page, std::int32_t size, std::optional<std::string> region) {
  return Send<std::vector<Model::TeamResponse>>(kGetTopTeams, {page, size, region});
}
std::vector<Model::TeamResponse> TeamRestControllerApi::SearchTeams(std::optional<std::string> query) {
  return Data(SearchTeamsWithHttpInfo(std::move(query)), kSearchTeams);
}
Client::ApiResponse<std::vector<Model::TeamResponse>> TeamRestControllerApi::SearchTeamsWithHttpInfo(
    std::optional<std::string> query) {
  return Send<std::vector<Model::TeamResponse>>(kSearchTeams, {query});
}
std::optional<Model::TeamResponse> TeamRestControllerApi::UpdateTeam(
    Uuid teamId, std::optional<Model::TeamUpdateRequest> teamUpdateRequest) {
  return Data(UpdateTeamWithHttpInfo(teamId, std::move(teamUpdateRequest)), kUpdateTeam);
}
Client::ApiResponse<Model::TeamResponse> TeamRestControllerApi::UpdateTeamWithHttpInfo(
    Uuid teamId, std::optional<Model::TeamUpdateRequest> teamUpdateRequest) {
  return Send<Model::TeamResponse>(kUpdateTeam, {teamId, teamUpdateRequest});
}

engine::Task<std::optional<Model::TeamResponse>> TeamRestControllerApi::CreateTeamAsync(
    std::optional<Model::TeamCreateRequest> teamCreateRequest, engine::CancellationToken token) {
  return DataAsync(CreateTeamWithHttpInfoAsync(std::move(teamCreateRequest), std::move(token)), kCreateTeam);
}
engine::Task<Client::ApiResponse<Model::TeamResponse>> TeamRestControllerApi::CreateTeamWithHttpInfoAsync(
    std::optional<Model::TeamCreateRequest> teamCreateRequest, engine::CancellationToken token) {
  return SendAsync<Model::TeamResponse>(kCreateTeam, {teamCreateRequest}, std::move(token));
}
engine::Task<std::vector<Model::TeamResponse>> TeamRestControllerApi::GetRandomTeamsAsync(
    std::int32_t count, std::optional<std::string> region, engine::CancellationToken token) {
  return DataAsync(GetRandomTeamsWithHttpInfoAsync(count, std::move(region), std::move(token)), kGetRandomTeams);
}
engine::Task<Client::ApiResponse<std::vector<Model::TeamResponse>>>
TeamRestControllerApi::GetRandomTeamsWithHttpInfoAsync(std::int32_t count, std::optional<std::string> region,
                                                       engine::CancellationToken token) {
  return SendAsync<std::vector<Model::TeamResponse>>(kGetRandomTeams, {count, region}, std::move(token));
}
engine::Task<std::optional<Model::TeamResponse>> TeamRestControllerApi::GetTeamInfoAsync(
    Uuid teamId, engine::CancellationToken token) {
  return DataAsync(GetTeamInfoWithHttpInfoAsync(teamId, std::move(token)), kGetTeamInfo);
}
engine::Task<Client::ApiResponse<Model::TeamResponse>> TeamRestControllerApi::GetTeamInfoWithHttpInfoAsync(
    Uuid teamId, engine::CancellationToken token) {
  return SendAsync<Model::TeamResponse>(kGetTeamInfo, {teamId}, std::move(token));
}
engine::Task<std::vector<Model::TeamResponse>> TeamRestControllerApi::GetTopTeamsAsync(
    std::int32_t page, std::int32_t size, std::optional<std::string> region, engine::CancellationToken token) {
  return DataAsync(GetTopTeamsWithHttpInfoAsync(page, size, std::move(region), std::move(token)), kGetTopTeams);
}
engine::Task<Client::ApiResponse<std::vector<Model::TeamResponse>>> TeamRestControllerApi::GetTopTeamsWithHttpInfoAsync(
    std::int32_t page, std::int32_t size, std::optional<std::string> region, engine::CancellationToken token) {
  return SendAsync<std::vector<Model::TeamResponse>>(kGetTopTeams, {page, size, region}, std::move(token));
}
engine::Task<std::vector<Model::TeamResponse>> TeamRestControllerApi::SearchTeamsAsync(
    std::optional<std::string> query, engine::CancellationToken token) {
  return DataAsync(SearchTeamsWithHttpInfoAsync(std::move(query), std::move(token)), kSearchTeams);
}
engine::Task<Client::ApiResponse<std::vector<Model::TeamResponse>>> TeamRestControllerApi::SearchTeamsWithHttpInfoAsync(
    std::optional<std::string> query, engine::CancellationToken token) {
  return SendAsync<std::vector<Model::TeamResponse>>(kSearchTeams, {query}, std::move(token));
}
engine::Task<std::optional<Model::TeamResponse>> TeamRestControllerApi::UpdateTeamAsync(
    Uuid teamId, std::optional<Model::TeamUpdateRequest> teamUpdateRequest, engine::CancellationToken token) {
  return DataAsync(UpdateTeamWithHttpInfoAsync(teamId, std::move(teamUpdateRequest), std::move(token)), kUpdateTeam);
}
engine::Task<Client::ApiResponse<Model::TeamResponse>> TeamRestControllerApi::UpdateTeamWithHttpInfoAsync(
    Uuid teamId, std::optional<Model::TeamUpdateRequest> teamUpdateRequest, engine::CancellationToken token) {
  return SendAsync<Model::TeamResponse>(kUpdateTeam, {teamId, teamUpdateRequest}, std::move(token));
}

}  // namespace Velmo::BGameApi::Api
