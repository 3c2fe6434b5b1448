#include "api/competition/leaderboard/RankingRestControllerApi.h"

#include <string_view>

namespace Velmo::BLeaderboardApi::Api {
using Model::RankingRequest;
using Velmo::Client::Identity;
using Velmo::Client::Place;
using Velmo::Client::Verb;

namespace {
// Every ranking query posts its request as JSON.
Velmo::Client::Operation Query(std::string_view name, std::string_view path) {
  return {.className = "RankingRestControllerApi", .name = name, .verb = Verb::Post, .path = path,
          .parameters = {{"rankingRequest", Place::Body, true}}, .contentTypes = {"application/json"},
          .identity = Identity::GameIdAndBearer};
}
const auto kNeighborRankings = Query("NeighborRankings", "/v1/rankings/neighbors");
const auto kTopRankings = Query("TopRankings", "/v1/rankings/top");
const auto kUserNeighborRankings = Query("UserNeighborRankings", "/v1/rankings/user-neighbors");
}  // namespace

Rankings RankingRestControllerApi::NeighborRankings(std::optional<RankingRequest> rankingRequest) {
  return Data(NeighborRankingsWithHttpInfo(std::move(rankingRequest)), kNeighborRankings);
}
Client::ApiResponse<Rankings> RankingRestControllerApi::NeighborRankingsWithHttpInfo(
    std::optional<RankingRequest> rankingRequest) {
  return Send<Rankings>(kNeighborRankings, {rankingRequest});
}
Rankings RankingRestControllerApi::TopRankings(std::optional<RankingRequest> rankingRequest) {
  return Data(TopRankingsWithHttpInfo(std::move(rankingRequest)), kTopRankings);
}
Client::ApiResponse<Rankings> RankingRestControllerApi::TopRankingsWithHttpInfo(
    std::optional<RankingRequest> rankingRequest) {
  return Send<Rankings>(kTopRankings, {rankingRequest});
}
Rankings RankingRestControllerApi::UserNeighborRankings(std::optional<RankingRequest> rankingRequest) {
  return Data(UserNeighborRankingsWithHttpInfo(std::move(rankingRequest)), kUserNeighborRankings);
}
Client::ApiResponse<Rankings> RankingRestControllerApi::UserNeighborRankingsWithHttpInfo(
    std::optional<RankingRequest> rankingRequest) {
  return Send<Rankings>(kUserNeighborRankings, {rankingRequest});
}

engine::Task<Rankings> RankingRestControllerApi::NeighborRankingsAsync(std::optional<RankingRequest> rankingRequest,
                                                                       engine::CancellationToken token) {
  return DataAsync(NeighborRankingsWithHttpInfoAsync(std::move(rankingRequest), std::move(token)), kNeighborRankings);
}
engine::Task<Client::ApiResponse<Rankings>> RankingRestControllerApi::NeighborRankingsWithHttpInfoAsync(
    std::optional<RankingRequest> rankingRequest, engine::CancellationToken token) {
  return SendAsync<Rankings>(kNeighborRankings, {rankingRequest}, std::move(token));
}
engine::Task<Rankings> RankingRestControllerApi::TopRankingsAsync(std::optional<RankingRequest> rankingRequest,
                                                                  engine::CancellationToken token) {
  return DataAsync(TopRankingsWithHttpInfoAsync(std::move(rankingRequest), std::move(token)), kTopRankings);
}
engine::Task<Client::ApiResponse<Rankings>> RankingRestControllerApi::TopRankingsWithHttpInfoAsync(
    std::optional<RankingRequest> rankingRequest, engine::CancellationToken token) {
  return SendAsync<Rankings>(kTopRankings, {rankingRequest}, std::move(token));
}
engine::Task<Rankings> RankingRestControllerApi::UserNeighborRankingsAsync(
    std::optional<RankingRequest> rankingRequest, engine::CancellationToken token) {
  return DataAsync(UserNeighborRankingsWithHttpInfoAsync(std::move(rankingRequest), std::move(token)),
                   kUserNeighborRankings);
}
engine::Task<Client::ApiResponse<Rankings>> RankingRestControllerApi::UserNeighborRankingsWithHttpInfoAsync(
    std::optional<RankingRequest> rankingRequest, engine::CancellationToken token) {
  return SendAsync<Rankings>(kUserNeighborRankings, {rankingRequest}, std::move(token));
}

}  // namespace Velmo::BLeaderboardApi::Api
