#include "api/competition/leaderboard/ScoreRestControllerApi.h"

namespace Velmo::BLeaderboardApi::Api {
using Velmo::Client::Json;
using Velmo::Client::Place;

namespace {
const Velmo::Client::Operation kSubmitScore{.className = "ScoreRestControllerApi", .name = "SubmitScore",
    .verb = Velmo::Client::Verb::Post, .path = "/v1/scores",
    .parameters = {{"region", Place::Query, true}, {"value", Place::Query}},
    .identity = Velmo::Client::Identity::GameIdAndBearer};
}  // namespace

void ScoreRestControllerApi::SubmitScore(std::optional<std::string> region, std::int64_t value) {
  SubmitScoreWithHttpInfo(std::move(region), value);
}
Client::ApiResponse<Json> ScoreRestControllerApi::SubmitScoreWithHttpInfo(std::optional<std::string> region,
                                                                          std::int64_t value) {
  return Send<Json>(kSubmitScore, {region, value});
}
engine::Task<void> ScoreRestControllerApi::SubmitScoreAsync(std::optional<std::string> region, std::int64_t value,
                                                            engine::CancellationToken token) {
  return DoneAsync(SubmitScoreWithHttpInfoAsync(std::move(region), value, std::move(token)));
}
engine::Task<Client::ApiResponse<Json>> ScoreRestControllerApi::SubmitScoreWithHttpInfoAsync(
    std::optional<std::string> region, std::int64_t value, engine::CancellationToken token) {
  return SendAsync<Json>(kSubmitScore, {region, value}, std::move(token));
}

}  // namespace Velmo::BLeaderboardApi::Api
