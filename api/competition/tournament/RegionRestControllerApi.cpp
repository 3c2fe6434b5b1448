#include "api/competition/tournament/RegionRestControllerApi.h"

namespace Velmo::BTournamentApi::Api {
using Names = std::vector<std::string>;

namespace {
const Velmo::Client::Operation kRegions{.className = "RegionRestControllerApi", .name = "Regions",
    .verb = Velmo::Client::Verb::Get, .path = "/regions", .identity = Velmo::Client::Identity::None};
}  // namespace

Names RegionRestControllerApi::Regions() { return Data(RegionsWithHttpInfo(), kRegions); }
Client::ApiResponse<Names> RegionRestControllerApi::RegionsWithHttpInfo() { return Send<Names>(kRegions); }
engine::Task<Names> RegionRestControllerApi::RegionsAsync(engine::CancellationToken token) {
  return DataAsync(RegionsWithHttpInfoAsync(std::move(token)), kRegions);
}
engine::Task<Client::ApiResponse<Names>> RegionRestControllerApi::RegionsWithHttpInfoAsync(
    engine::CancellationToken token) {
  return SendAsync<Names>(kRegions, {}, std::move(token));
}

}  // namespace Velmo::BTournamentApi::Api
