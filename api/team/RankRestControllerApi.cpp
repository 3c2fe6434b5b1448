#include "api/team/RankRestControllerApi.h"

namespace Velmo::BGameApi::Api {
using Velmo::Client::Identity;
using Velmo::Client::Place;
using Velmo::Client::Uuid;
using Velmo::Client::Verb;

namespace {
constexpr const char* kClass = "RankRestControllerApi";
const Velmo::Client::Operation kClaimReward1{.className = kClass, .name = "ClaimReward1", .verb = Verb::Post,
    .path = "/v1/team/rank/{teamId}/claim", .parameters = {{"teamId", Place::Path}},
    .identity = Identity::GameIdAndBearer};
const Velmo::Client::Operation kGetTeamRankInfo{.className = kClass, .name = "GetTeamRankInfo", .verb = Verb::Get,
    .path = "/v1/team/rank/{teamId}", .parameters = {{"teamId", Place::Path}}, .identity = Identity::GameIdAndBearer};
}  // namespace

std::optional<Model::RankClaimResult> RankRestControllerApi::ClaimReward1(Uuid teamId) {
  return Data(ClaimReward1WithHttpInfo(teamId), kClaimReward1);
}
Client::ApiResponse<Model::RankClaimResult> RankRestControllerApi::ClaimReward1WithHttpInfo(Uuid teamId) {
  return Send<Model::RankClaimResult>(kClaimReward1, {teamId});
}
std::optional<Model::TeamRankInfoDTO> RankRestControllerApi::GetTeamRankInfo(Uuid teamId) {
  return Data(GetTeamRankInfoWithHttpInfo(teamId), kGetTeamRankInfo);
}
Client::ApiResponse<Model::TeamRankInfoDTO> RankRestControllerApi::GetTeamRankInfoWithHttpInfo(Uuid teamId) {
  return Send<Model::TeamRankInfoDTO>(kGetTeamRankInfo, {teamId});
}

engine::Task<std::optional<Model::RankClaimResult>> RankRestControllerApi::ClaimReward1Async(
    Uuid teamId, engine::CancellationToken token) {
  return DataAsync(ClaimReward1WithHttpInfoAsync(teamId, std::move(token)), kClaimReward1);
}
engine::Task<Client::ApiResponse<Model::RankClaimResult>> RankRestControllerApi::ClaimReward1WithHttpInfoAsync(
    Uuid teamId, engine::CancellationToken token) {
  return SendAsync<Model::RankClaimResult>(kClaimReward1, {teamId}, std::move(token));
}
engine::Task<std::optional<Model::TeamRankInfoDTO>> RankRestControllerApi::GetTeamRankInfoAsync(
    Uuid teamId, engine::CancellationToken token) {
  return DataAsync(GetTeamRankInfoWithHttpInfoAsync(teamId, std::move(token)), kGetTeamRankInfo);
}
engine::Task<Client::ApiResponse<Model::TeamRankInfoDTO>> RankRestControllerApi::GetTeamRankInfoWithHttpInfoAsync(
    Uuid teamId, engine::CancellationToken token) {
  return SendAsync<Model::TeamRankInfoDTO>(kGetTeamRankInfo, {teamId}, std::move(token));
}

}  // namespace Velmo::BGameApi::Api
