#include "api/competition/leaderboard/LeaderboardRestControllerApi.h"

namespace Velmo::BLeaderboardApi::Api {
using Velmo::Client::Identity;
using Velmo::Client::Place;
using Velmo::Client::Verb;
using Names = std::vector<std::string>;

namespace {
constexpr const char* kClass = "LeaderboardRestControllerApi";
const Velmo::Client::Operation kAllLeaderboards{.className = kClass, .name = "AllLeaderboards", .verb = Verb::Get,
    .path = "/v1/leaderboards", .identity = Identity::GameIdAndBearer};
// Period first (and tested first), though the path names the region first.
const Velmo::Client::Operation kLeaderboardByPeriodAndRegion{.className = kClass,
    .name = "LeaderboardByPeriodAndRegion", .verb = Verb::Get,
    .path = "/v1/leaderboards/region/{region}/period/{period}",
    .parameters = {{"period", Place::Path, true}, {"region", Place::Path, true}},
    .identity = Identity::GameIdAndBearer};
const Velmo::Client::Operation kLeaderboardsByPeriod{.className = kClass, .name = "LeaderboardsByPeriod",
    .verb = Verb::Get, .path = "/v1/leaderboards/period/{period}", .parameters = {{"period", Place::Path, true}},
    .identity = Identity::GameIdAndBearer};
const Velmo::Client::Operation kLeaderboardsByRegion{.className = kClass, .name = "LeaderboardsByRegion",
    .verb = Verb::Get, .path = "/v1/leaderboards/region/{region}", .parameters = {{"region", Place::Path, true}},
    .identity = Identity::GameIdAndBearer};
const Velmo::Client::Operation kRegions{.className = kClass, .name = "Regions", .verb = Verb::Get,
    .path = "/v1/leaderboards/regions", .identity = Identity::GameIdAndBearer};
}  // namespace

Leaderboards LeaderboardRestControllerApi::AllLeaderboards() {
  return Data(AllLeaderboardsWithHttpInfo(), kAllLeaderboards);
}
Client::ApiResponse<Leaderboards> LeaderboardRestControllerApi::AllLeaderboardsWithHttpInfo() {
  return Send<Leaderboards>(kAllLeaderboards);
}
Leaderboards LeaderboardRestControllerApi::LeaderboardByPeriodAndRegion(std::optional<std::string> period,
                                                                        std::optional<std::string> region) {
  return Data(LeaderboardByPeriodAndRegionWithHttpInfo(std::move(period), std::move(region)),
              kLeaderboardByPeriodAndRegion);
}
Client::ApiResponse<Leaderboards> LeaderboardRestControllerApi::LeaderboardByPeriodAndRegionWithHttpInfo(
    std::optional<std::string> period, std::optional<std::string> region) {
  return Send<Leaderboards>(kLeaderboardByPeriodAndRegion, {period, region});
}
Leaderboards LeaderboardRestControllerApi::LeaderboardsByPeriod(std::optional<std::string> period) {
  return Data(LeaderboardsByPeriodWithHttpInfo(std::move(period)), kLeaderboardsByPeriod);
}
Client::ApiResponse<Leaderboards> LeaderboardRestControllerApi::LeaderboardsByPeriodWithHttpInfo(
    std::optional<std::string> period) {
  return Send<Leaderboards>(kLeaderboardsByPeriod, {period});
}
Leaderboards LeaderboardRestControllerApi::LeaderboardsByRegion(std::optional<std::string> region) {
  return Data(LeaderboardsByRegionWithHttpInfo(std::move(region)), kLeaderboardsByRegion);
}
Client::ApiResponse<Leaderboards> LeaderboardRestControllerApi::LeaderboardsByRegionWithHttpInfo(
    std::optional<std::string> region) {
  return Send<Leaderboards>(kLeaderboardsByRegion, {region});
}
Names LeaderboardRestControllerApi::Regions() { return Data(RegionsWithHttpInfo(), kRegions); }
Client::ApiResponse<Names> LeaderboardRestControllerApi::RegionsWithHttpInfo() { return Send<Names>(kRegions); }

engine::Task<Leaderboards> LeaderboardRestControllerApi::AllLeaderboardsAsync(engine::CancellationToken token) {
  return DataAsync(AllLeaderboardsWithHttpInfoAsync(std::move(token)), kAllLeaderboards);
}
engine::Task<Client::ApiResponse<Leaderboards>> LeaderboardRestControllerApi::AllLeaderboardsWithHttpInfoAsync(
    engine::CancellationToken token) {
  return SendAsync<Leaderboards>(kAllLeaderboards, {}, std::move(token));
}
engine::Task<Leaderboards> LeaderboardRestControllerApi::LeaderboardByPeriodAndRegionAsync(
    std::optional<std::string> period, std::optional<std::string> region, engine::CancellationToken token) {
  return DataAsync(
      LeaderboardByPeriodAndRegionWithHttpInfoAsync(std::move(period), std::move(region), std::move(token)),
      kLeaderboardByPeriodAndRegion);
}
engine::Task<Client::ApiResponse<Leaderboards>>
LeaderboardRestControllerApi::LeaderboardByPeriodAndRegionWithHttpInfoAsync(std::optional<std::string> period,
                                                                            std::optional<std::string> region,
                                                                            engine::CancellationToken token) {
  return SendAsync<Leaderboards>(kLeaderboardByPeriodAndRegion, {period, region}, std::move(token));
}
engine::Task<Leaderboards> LeaderboardRestControllerApi::LeaderboardsByPeriodAsync(std::optional<std::string> period,
                                                                                   engine::CancellationToken token) {
  return DataAsync(LeaderboardsByPeriodWithHttpInfoAsync(std::move(period), std::move(token)), kLeaderboardsByPeriod);
}
engine::Task<Client::ApiResponse<Leaderboards>> LeaderboardRestControllerApi::LeaderboardsByPeriodWithHttpInfoAsync(
    std::optional<std::string> period, engine::CancellationToken token) {
  return SendAsync<Leaderboards>(kLeaderboardsByPeriod, {period}, std::move(token));
}
engine::Task<Leaderboards> LeaderboardRestControllerApi::LeaderboardsByRegionAsync(std::optional<std::string> region,
                                                                                   engine::CancellationToken token) {
  return DataAsync(LeaderboardsByRegionWithHttpInfoAsync(std::move(region), std::move(token)), kLeaderboardsByRegion);
}
engine::Task<Client::ApiResponse<Leaderboards>> LeaderboardRestControllerApi::LeaderboardsByRegionWithHttpInfoAsync(
    std::optional<std::string> region, engine::CancellationToken token) {
  return SendAsync<Leaderboards>(kLeaderboardsByRegion, {region}, std::move(token));
}
engine::Task<Names> LeaderboardRestControllerApi::RegionsAsync(engine::CancellationToken token) {
  return DataAsync(RegionsWithHttpInfoAsync(std::move(token)), kRegions);
}
engine::Task<Client::ApiResponse<Names>> LeaderboardRestControllerApi::RegionsWithHttpInfoAsync(
    engine::CancellationToken token) {
  return SendAsync<Names>(kRegions, {}, std::move(token));
}

}  // namespace Velmo::BLeaderboardApi::Api
