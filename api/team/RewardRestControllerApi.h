#pragma once
#include <vector>

#include "api/client/model/Json.h"
#include "api/client/model/Uuid.h"
#include "api/game/GameClient.h"
#include "api/team/TournamentReward.h"
#include "platform/engine/Task.h"

namespace Velmo::BGameApi::Api {

// Team-tournament rewards of the calling member (known by the access token alone): claiming one and
// listing those it may claim. Game-id header and bearer token from the configuration.
class IRewardRestControllerApiSync : public virtual Client::IApiAccessor {
 public:
  virtual void ClaimReward(Velmo::Client::Uuid rewardId) = 0;
  virtual Client::ApiResponse<Velmo::Client::Json> ClaimRewardWithHttpInfo(Velmo::Client::Uuid rewardId) = 0;
  virtual std::vector<Model::TournamentReward> GetEligibleRewardsForCurrentMember() = 0;
  virtual Client::ApiResponse<std::vector<Model::TournamentReward>>
  GetEligibleRewardsForCurrentMemberWithHttpInfo() = 0;
};

class IRewardRestControllerApiAsync : public virtual Client::IApiAccessor {
 public:
  virtual engine::Task<void> ClaimRewardAsync(Velmo::Client::Uuid rewardId, engine::CancellationToken token = {}) = 0;
  virtual engine::Task<Client::ApiResponse<Velmo::Client::Json>> ClaimRewardWithHttpInfoAsync(
      Velmo::Client::Uuid rewardId, engine::CancellationToken token = {}) = 0;
  virtual engine::Task<std::vector<Model::TournamentReward>> GetEligibleRewardsForCurrentMemberAsync(
      engine::CancellationToken token = {}) = 0;
  virtual engine::Task<Client::ApiResponse<std::vector<Model::TournamentReward>>>
  GetEligibleRewardsForCurrentMemberWithHttpInfoAsync(engine::CancellationToken token = {}) = 0;
};

class IRewardRestControllerApi : public IRewardRestControllerApiSync, public IRewardRestControllerApiAsync {};

class RewardRestControllerApi : public Client::ApiAccessor, public IRewardRestControllerApi {
 public:
  using ApiAccessor::ApiAccessor;

  void ClaimReward(Velmo::Client::Uuid rewardId) override;
  Client::ApiResponse<Velmo::Client::Json> ClaimRewardWithHttpInfo(Velmo::Client::Uuid rewardId) override;
  std::vector<Model::TournamentReward> GetEligibleRewardsForCurrentMember() override;
  Client::ApiResponse<std::vector<Model::TournamentReward>> GetEligibleRewardsForCurrentMemberWithHttpInfo() override;

  engine::Task<void> ClaimRewardAsync(Velmo::Client::Uuid rewardId, engine::CancellationToken token = {}) override;
  engine::Task<Client::ApiResponse<Velmo::Client::Json>> ClaimRewardWithHttpInfoAsync(
      Velmo::Client::Uuid rewardId, engine::CancellationToken token = {}) override;
  engine::Task<std::vector<Model::TournamentReward>> GetEligibleRewardsForCurrentMemberAsync(
      engine::CancellationToken token = {}) override;
  engine::Task<Client::ApiResponse<std::vector<Model::TournamentReward>>>
  GetEligibleRewardsForCurrentMemberWithHttpInfoAsync(engine::CancellationToken token = {}) override;
};

}  // namespace Velmo::BGameApi::Api
