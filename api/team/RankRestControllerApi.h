#pragma once
#include <optional>

#include "api/client/model/Uuid.h"
#include "api/game/GameClient.h"
#include "api/team/RankClaimResult.h"
#include "api/team/TeamRankInfoDTO.h"
#include "platform/engine/Task.h"

namespace Velmo::BGameApi::Api {

// A team's weekly rank: claiming its rank reward and reading its standing. Game-id header and
// bearer token from the configuration.
class IRankRestControllerApiSync : public virtual Client::IApiAccessor {
 public:
  virtual std::optional<Model::RankClaimResult> ClaimReward1(Velmo::Client::Uuid teamId) = 0;
  virtual Client::ApiResponse<Model::RankClaimResult> ClaimReward1WithHttpInfo(Velmo::Client::Uuid teamId) = 0;
  virtual std::optional<Model::TeamRankInfoDTO> GetTeamRankInfo(Velmo::Client::Uuid teamId) = 0;
  virtual Client::ApiResponse<Model::TeamRankInfoDTO> GetTeamRankInfoWithHttpInfo(Velmo::Client::Uuid teamId) = 0;
};

class IRankRestControllerApiAsync : public virtual Client::IApiAccessor {
 public:
  virtual engine::Task<std::optional<Model::RankClaimResult>> ClaimReward1Async(
      Velmo::Client::Uuid teamId, engine::CancellationToken token = {}) = 0;
  virtual engine::Task<Client::ApiResponse<Model::RankClaimResult>> ClaimReward1WithHttpInfoAsync(
      Velmo::Client::Uuid teamId, engine::CancellationToken token = {}) = 0;
  virtual engine::Task<std::optional<Model::TeamRankInfoDTO>> GetTeamRankInfoAsync(
      Velmo::Client::Uuid teamId, engine::CancellationToken token = {}) = 0;
  virtual engine::Task<Client::ApiResponse<Model::TeamRankInfoDTO>> GetTeamRankInfoWithHttpInfoAsync(
      Velmo::Client::Uuid teamId, engine::CancellationToken token = {}) = 0;
};

class IRankRestControllerApi : public IRankRestControllerApiSync, public IRankRestControllerApiAsync {};

class RankRestControllerApi : public Client::ApiAccessor, public IRankRestControllerApi {
 public:
  using ApiAccessor::ApiAccessor;

  std::optional<Model::RankClaimResult> ClaimReward1(Velmo::Client::Uuid teamId) override;
  Client::ApiResponse<Model::RankClaimResult> ClaimReward1WithHttpInfo(Velmo::Client::Uuid teamId) override;
  std::optional<Model::TeamRankInfoDTO> GetTeamRankInfo(Velmo::Client::Uuid teamId) override;
  Client::ApiResponse<Model::TeamRankInfoDTO> GetTeamRankInfoWithHttpInfo(Velmo::Client::Uuid teamId) override;

  engine::Task<std::optional<Model::RankClaimResult>> ClaimReward1Async(Velmo::Client::Uuid teamId,
                                                                        engine::CancellationToken token = {}) override;
  engine::Task<Client::ApiResponse<Model::RankClaimResult>> ClaimReward1WithHttpInfoAsync(
      Velmo::Client::Uuid teamId, engine::CancellationToken token = {}) override;
  engine::Task<std::optional<Model::TeamRankInfoDTO>> GetTeamRankInfoAsync(
      Velmo::Client::Uuid teamId, engine::CancellationToken token = {}) override;
  engine::Task<Client::ApiResponse<Model::TeamRankInfoDTO>> GetTeamRankInfoWithHttpInfoAsync(
      Velmo::Client::Uuid teamId, engine::CancellationToken token = {}) override;
};

}  // namespace Velmo::BGameApi::Api
