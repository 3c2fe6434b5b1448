#include "api/team/RewardRestControllerApi.h"

namespace Velmo::BGameApi::Api {
using Velmo::Client::Identity;
using Velmo::Client::Json;
using Velmo::Client::Place;
using Velmo::Client::Uuid;
using Velmo::Client::Verb;

namespace {
constexpr const char* kClass = "RewardRestControllerApi";
const Velmo::Client::Operation kClaimReward{.className = kClass, .name = "ClaimReward", .verb = Verb::Post,
    .path = "/v1/team/tournaments/rewards/claim/{rewardId}", .parameters = {{"rewardId", Place::Path}},
    .identity = Identity::GameIdAndBearer};
const Velmo::Client::Operation kGetEligibleRewardsForCurrentMember{.className = kClass,
    .name = "GetEligibleRewardsForCurrentMember", .verb = Verb::Get, .path = "/v1/team/tournaments/rewards",
    .identity = Identity::GameIdAndBearer};
}  // namespace

void RewardRestControllerApi::ClaimReward(Uuid rewardId) { ClaimRewardWithHttpInfo(rewardId); }
Client::ApiResponse<Json> RewardRestControllerApi::ClaimRewardWithHttpInfo(Uuid rewardId) {
  return Send<Json>(kClaimReward, {rewardId});
}
std::vector<Model::TournamentReward> RewardRestControllerApi::GetEligibleRewardsForCurrentMember() {
  return Data(GetEligibleRewardsForCurrentMemberWithHttpInfo(), kGetEligibleRewardsForCurrentMember);
}
Client::ApiResponse<std::vector<Model::TournamentReward>>
RewardRestControllerApi::GetEligibleRewardsForCurrentMemberWithHttpInfo() {
  return Send<std::vector<Model::TournamentReward>>(kGetEligibleRewardsForCurrentMember);
}

engine::Task<void> RewardRestControllerApi::ClaimRewardAsync(Uuid rewardId, engine::CancellationToken token) {
  return DoneAsync(ClaimRewardWithHttpInfoAsync(rewardId, std::move(token)));
}
engine::Task<Client::ApiResponse<Json>> RewardRestControllerApi::ClaimRewardWithHttpInfoAsync(
    Uuid rewardId, engine::CancellationToken token) {
  return SendAsync<Json>(kClaimReward, {rewardId}, std::move(token));
}
engine::Task<std::vector<Model::TournamentReward>> RewardRestControllerApi::GetEligibleRewardsForCurrentMemberAsync(
    engine::CancellationToken token) {
  return DataAsync(GetEligibleRewardsForCurrentMemberWithHttpInfoAsync(std::move(token)),
                   kGetEligibleRewardsForCurrentMember);
}
engine::Task<Client::ApiResponse<std::vector<Model::TournamentReward>>>
RewardRestControllerApi::GetEligibleRewardsForCurrentMemberWithHttpInfoAsync(engine::CancellationToken token) {
  return SendAsync<std::vector<Model::TournamentReward>>(kGetEligibleRewardsForCurrentMember, {}, std::move(token));
}

}  // namespace Velmo::BGameApi::Api
