#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "api/client/model/Json.h"
#include "api/competition/leaderboard/LeaderboardClient.h"
#include "platform/engine/Task.h"

namespace Velmo::BLeaderboardApi::Api {

// Submits one score value for a region (POST "/v1/scores?region=...&value=...", no body). The
// operation has no result: the plain forms wait for the answer and raise its errors; the
// WithHttpInfo forms give the answer with its body as untyped JSON. Game-id header and bearer
// token from the configuration.
class IScoreRestControllerApiSync : public virtual Client::IApiAccessor {
 public:
  virtual void SubmitScore(std::optional<std::string> region, std::int64_t value) = 0;
  virtual Client::ApiResponse<Velmo::Client::Json> SubmitScoreWithHttpInfo(std::optional<std::string> region,
                                                                          std::int64_t value) = 0;
};

class IScoreRestControllerApiAsync : public virtual Client::IApiAccessor {
 public:
  virtual engine::Task<void> SubmitScoreAsync(std::optional<std::string> region, std::int64_t value,
                                              engine::CancellationToken token = {}) = 0;
  virtual engine::Task<Client::ApiResponse<Velmo::Client::Json>> SubmitScoreWithHttpInfoAsync(
      std::optional<std::string> region, std::int64_t value, engine::CancellationToken token = {}) = 0;
};

class IScoreRestControllerApi : public IScoreRestControllerApiSync, public IScoreRestControllerApiAsync {};

class ScoreRestControllerApi : public Client::ApiAccessor, public IScoreRestControllerApi {
 public:
  using ApiAccessor::ApiAccessor;

  void SubmitScore(std::optional<std::string> region, std::int64_t value) override;
  Client::ApiResponse<Velmo::Client::Json> SubmitScoreWithHttpInfo(std::optional<std::string> region,
                                                                  std::int64_t value) override;
  engine::Task<void> SubmitScoreAsync(std::optional<std::string> region, std::int64_t value,
                                      engine::CancellationToken token = {}) override;
  engine::Task<Client::ApiResponse<Velmo::Client::Json>> SubmitScoreWithHttpInfoAsync(
      std::optional<std::string> region, std::int64_t value, engine::CancellationToken token = {}) override;
};

}  // namespace Velmo::BLeaderboardApi::Api
