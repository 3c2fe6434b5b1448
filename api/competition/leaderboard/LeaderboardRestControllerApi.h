#pragma once
#include <optional>
#include <string>
#include <vector>

#include "api/competition/leaderboard/Leaderboard.h"
#include "api/competition/leaderboard/LeaderboardClient.h"
#include "platform/engine/Task.h"

namespace Velmo::BLeaderboardApi::Api {

// The leaderboard service's boards: all of them, those of one period, of one region or of both
// (GET "/v1/leaderboards/..."), and the region texts it offers. Periods and regions are free
// texts, each one escaped path segment; an empty text is sent as an empty segment. Game-id header
// and bearer token from the configuration.
using Leaderboards = std::vector<Model::Leaderboard>;

class ILeaderboardRestControllerApiSync : public virtual Client::IApiAccessor {
 public:
  virtual Leaderboards AllLeaderboards() = 0;
  virtual Client::ApiResponse<Leaderboards> AllLeaderboardsWithHttpInfo() = 0;
  virtual Leaderboards LeaderboardByPeriodAndRegion(std::optional<std::string> period,
                                                    std::optional<std::string> region) = 0;
  virtual Client::ApiResponse<Leaderboards> LeaderboardByPeriodAndRegionWithHttpInfo(
      std::optional<std::string> period, std::optional<std::string> region) = 0;
  virtual Leaderboards LeaderboardsByPeriod(std::optional<std::string> period) = 0;
  virtual Client::ApiResponse<Leaderboards> LeaderboardsByPeriodWithHttpInfo(std::optional<std::string> period) = 0;
  virtual Leaderboards LeaderboardsByRegion(std::optional<std::string> region) = 0;
  virtual Client::ApiResponse<Leaderboards> LeaderboardsByRegionWithHttpInfo(std::optional<std::string> region) = 0;
  virtual std::vector<std::string> Regions() = 0;
  virtual Client::ApiResponse<std::vector<std::string>> RegionsWithHttpInfo() = 0;
};

class ILeaderboardRestControllerApiAsync : public virtual Client::IApiAccessor {
 public:
  virtual engine::Task<Leaderboards> AllLeaderboardsAsync(engine::CancellationToken token = {}) = 0;
  virtual engine::Task<Client::ApiResponse<Leaderboards>> AllLeaderboardsWithHttpInfoAsync(
      engine::CancellationToken token = {}) = 0;
  virtual engine::Task<Leaderboards> LeaderboardByPeriodAndRegionAsync(std::optional<std::string> period,
                                                                       std::optional<std::string> region,
                                                                       engine::CancellationToken token = {}) = 0;
  virtual engine::Task<Client::ApiResponse<Leaderboards>> LeaderboardByPeriodAndRegionWithHttpInfoAsync(
      std::optional<std::string> period, std::optional<std::string> region, engine::CancellationToken token = {}) = 0;
  virtual engine::Task<Leaderboards> LeaderboardsByPeriodAsync(std::optional<std::string> period,
                                                               engine::CancellationToken token = {}) = 0;
  virtual engine::Task<Client::ApiResponse<Leaderboards>> LeaderboardsByPeriodWithHttpInfoAsync(
      std::optional<std::string> period, engine::CancellationToken token = {}) = 0;
  virtual engine::Task<Leaderboards> LeaderboardsByRegionAsync(std::optional<std::string> region,
                                                               engine::CancellationToken token = {}) = 0;
  virtual engine::Task<Client::ApiResponse<Leaderboards>> LeaderboardsByRegionWithHttpInfoAsync(
      std::optional<std::string> region, engine::CancellationToken token = {}) = 0;
  virtual engine::Task<std::vector<std::string>> RegionsAsync(engine::CancellationToken token = {}) = 0;
  virtual engine::Task<Client::ApiResponse<std::vector<std::string>>> RegionsWithHttpInfoAsync(
      engine::CancellationToken token = {}) = 0;
};

class ILeaderboardRestControllerApi : public ILeaderboardRestControllerApiSync,
                                      public ILeaderboardRestControllerApiAsync {};

class LeaderboardRestControllerApi : public Client::ApiAccessor, public ILeaderboardRestControllerApi {
 public:
  using ApiAccessor::ApiAccessor;

  Leaderboards AllLeaderboards() override;
  Client::ApiResponse<Leaderboards> AllLeaderboardsWithHttpInfo() override;
  Leaderboards LeaderboardByPeriodAndRegion(std::optional<std::string> period,
                                            std::optional<std::string> region) override;
  Client::ApiResponse<Leaderboards> LeaderboardByPeriodAndRegionWithHttpInfo(
      std::optional<std::string> period, std::optional<std::string> region) override;
  Leaderboards LeaderboardsByPeriod(std::optional<std::string> period) override;
  Client::ApiResponse<Leaderboards> LeaderboardsByPeriodWithHttpInfo(std::optional<std::string> period) override;
  Leaderboards LeaderboardsByRegion(std::optional<std::string> region) override;
  Client::ApiResponse<Leaderboards> LeaderboardsByRegionWithHttpInfo(std::optional<std::string> region) override;
  std::vector<std::string> Regions() override;
  Client::ApiResponse<std::vector<std::string>> RegionsWithHttpInfo() override;

  engine::Task<Leaderboards> AllLeaderboardsAsync(engine::CancellationToken token = {}) override;
  engine::Task<Client::ApiResponse<Leaderboards>> AllLeaderboardsWithHttpInfoAsync(
      engine::CancellationToken token = {}) override;
  engine::Task<Leaderboards> LeaderboardByPeriodAndRegionAsync(std::optional<std::string> period,
                                                               std::optional<std::string> region,
                                                               engine::CancellationToken token = {}) override;
  engine::Task<Client::ApiResponse<Leaderboards>> LeaderboardByPeriodAndRegionWithHttpInfoAsync(
      std::optional<std::string> period, std::optional<std::string> region,
      engine::CancellationToken token = {}) override;
  engine::Task<Leaderboards> LeaderboardsByPeriodAsync(std::optional<std::string> period,
                                                       engine::CancellationToken token = {}) override;
  engine::Task<Client::ApiResponse<Leaderboards>> LeaderboardsByPeriodWithHttpInfoAsync(
      std::optional<std::string> period, engine::CancellationToken token = {}) override;
  engine::Task<Leaderboards> LeaderboardsByRegionAsync(std::optional<std::string> region,
                                                       engine::CancellationToken token = {}) override;
  engine::Task<Client::ApiResponse<Leaderboards>> LeaderboardsByRegionWithHttpInfoAsync(
      std::optional<std::string> region, engine::CancellationToken token = {}) override;
  engine::Task<std::vector<std::string>> RegionsAsync(engine::CancellationToken token = {}) override;
  engine::Task<Client::ApiResponse<std::vector<std::string>>> RegionsWithHttpInfoAsync(
      engine::CancellationToken token = {}) override;
};

}  // namespace Velmo::BLeaderboardApi::Api
