#pragma once
#include <string>
#include <vector>

#include "api/competition/tournament/TournamentClient.h"
#include "platform/engine/Task.h"

namespace Velmo::BTournamentApi::Api {

// The region names the tournament service knows, as it spells them (GET "/regions", directly
// under the base path). Sends no game id and no bearer token, whatever the configuration holds.
class IRegionRestControllerApiSync : public virtual Client::IApiAccessor {
 public:
  virtual std::vector<std::string> Regions() = 0;
  virtual Client::ApiResponse<std::vector<std::string>> RegionsWithHttpInfo() = 0;
};

class IRegionRestControllerApiAsync : public virtual Client::IApiAccessor {
 public:
  virtual engine::Task<std::vector<std::string>> RegionsAsync(engine::CancellationToken token = {}) = 0;
  virtual engine::Task<Client::ApiResponse<std::vector<std::string>>> RegionsWithHttpInfoAsync(
      engine::CancellationToken token = {}) = 0;
};

class IRegionRestControllerApi : public IRegionRestControllerApiSync, public IRegionRestControllerApiAsync {};

class RegionRestControllerApi : public Client::ApiAccessor, public IRegionRestControllerApi {
 public:
  using ApiAccessor::ApiAccessor;

  std::vector<std::string> Regions() override;
  Client::ApiResponse<std::vector<std::string>> RegionsWithHttpInfo() override;
  engine::Task<std::vector<std::string>> RegionsAsync(engine::CancellationToken token = {}) override;
  engine::Task<Client::ApiResponse<std::vector<std::string>>> RegionsWithHttpInfoAsync(
      engine::CancellationToken token = {}) override;
};

}  // namespace Velmo::BTournamentApi::Api
