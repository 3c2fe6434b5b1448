#pragma once
#include <optional>
#include <vector>

#include "api/competition/leaderboard/LeaderboardClient.h"
#include "api/competition/leaderboard/Ranking.h"
#include "api/competition/leaderboard/RankingRequest.h"
#include "platform/engine/Task.h"

namespace Velmo::BLeaderboardApi::Api {

using Rankings = std::vector<Model::Ranking>;

// The three ranking queries of the leaderboard service (POST "/v1/rankings/neighbors", "/top" and
// "/user-neighbors"): each posts a RankingRequest as JSON and gets rows back. Game-id header and
// bearer token from the configuration.
class IRankingRestControllerApiSync : public virtual Client::IApiAccessor {
 public:
  virtual Rankings NeighborRankings(std::optional<Model::RankingRequest> rankingRequest) = 0;
  virtual Client::ApiResponse<Rankings> NeighborRankingsWithHttpInfo(
      std::optional<Model::RankingRequest> rankingRequest) = 0;
  virtual Rankings TopRankings(std::optional<Model::RankingRequest> rankingRequest) = 0;
  virtual Client::ApiResponse<Rankings> TopRankingsWithHttpInfo(
      std::optional<Model::RankingRequest> rankingRequest) = 0;
  virtual Rankings UserNeighborRankings(std::optional<Model::RankingRequest> rankingRequest) = 0;
  virtual Client::ApiResponse<Rankings> UserNeighborRankingsWithHttpInfo(
      std::optional<Model::RankingRequest> rankingRequest) = 0;
};

class IRankingRestControllerApiAsync : public virtual Client::IApiAccessor {
 public:
  virtual engine::Task<Rankings> NeighborRankingsAsync(std::optional<Model::RankingRequest> rankingRequest,
                                                       engine::CancellationToken token = {}) = 0;
  virtual engine::Task<Client::ApiResponse<Rankings>> NeighborRankingsWithHttpInfoAsync(
      std::optional<Model::RankingRequest> rankingRequest, engine::CancellationToken token = {}) = 0;
  virtual engine::Task<Rankings> TopRankingsAsync(std::optional<Model::RankingRequest> rankingRequest,
                                                  engine::CancellationToken token = {}) = 0;
  virtual engine::Task<Client::ApiResponse<Rankings>> TopRankingsWithHttpInfoAsync(
      std::optional<Model::RankingRequest> rankingRequest, engine::CancellationToken token = {}) = 0;
  virtual engine::Task<Rankings> UserNeighborRankingsAsync(std::optional<Model::RankingRequest> rankingRequest,
                                                           engine::CancellationToken token = {}) = 0;
  virtual engine::Task<Client::ApiResponse<Rankings>> UserNeighborRankingsWithHttpInfoAsync(
      std::optional<Model::RankingRequest> rankingRequest, engine::CancellationToken token = {}) = 0;
};

class IRankingRestControllerApi : public IRankingRestControllerApiSync, public IRankingRestControllerApiAsync {};

class RankingRestControllerApi : public Client::ApiAccessor, public IRankingRestControllerApi {
 public:
  using ApiAccessor::ApiAccessor;

  Rankings NeighborRankings(std::optional<Model::RankingRequest> rankingRequest) override;
  Client::ApiResponse<Rankings> NeighborRankingsWithHttpInfo(
      std::optional<Model::RankingRequest> rankingRequest) override;
  Rankings TopRankings(std::optional<Model::RankingRequest> rankingRequest) override;
  Client::ApiResponse<Rankings> TopRankingsWithHttpInfo(std::optional<Model::RankingRequest> rankingRequest) override;
  Rankings UserNeighborRankings(std::optional<Model::RankingRequest> rankingRequest) override;
  Client::ApiResponse<Rankings> UserNeighborRankingsWithHttpInfo(
      std::optional<Model::RankingRequest> rankingRequest) override;

  engine::Task<Rankings> NeighborRankingsAsync(std::optional<Model::RankingRequest> rankingRequest,
                                               engine::CancellationToken token = {}) override;
  engine::Task<Client::ApiResponse<Rankings>> NeighborRankingsWithHttpInfoAsync(
      std::optional<Model::RankingRequest> rankingRequest, engine::CancellationToken token = {}) override;
  engine::Task<Rankings> TopRankingsAsync(std::optional<Model::RankingRequest> rankingRequest,
                                          engine::CancellationToken token = {}) override;
  engine::Task<Client::ApiResponse<Rankings>> TopRankingsWithHttpInfoAsync(
      std::optional<Model::RankingRequest> rankingRequest, engine::CancellationToken token = {}) override;
  engine::Task<Rankings> UserNeighborRankingsAsync(std::optional<Model::RankingRequest> rankingRequest,
                                                   engine::CancellationToken token = {}) override;
  engine::Task<Client::ApiResponse<Rankings>> UserNeighborRankingsWithHttpInfoAsync(
      std::optional<Model::RankingRequest> rankingRequest, engine::CancellationToken token = {}) override;
};

}  // namespace Velmo::BLeaderboardApi::Api
