#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "api/client/model/Uuid.h"
#include "api/game/GameClient.h"
#include "api/team/TeamCreateRequest.h"
#include "api/team/TeamResponse.h"
#include "api/team/TeamUpdateRequest.h"
#include "platform/engine/Task.h"

namespace Velmo::BGameApi::Api {

// Teams: creating one, random and top teams (for a free-text region when given), searching by text,
// reading one and updating it. Creating and updating send a JSON body. Game-id header and bearer
// token from the configuration.
class ITeamRestControllerApiSync : public virtual Client::IApiAccessor {
 public:
  virtual std::optional<Model::TeamResponse> CreateTeam(std::optional<Model::TeamCreateRequest> teamCreateRequest) = 0;
  virtual Client::ApiResponse<Model::TeamResponse> CreateTeamWithHttpInfo(
      std::optional<Model::TeamCreateRequest> teamCreateRequest) = 0;
  virtual std::vector<Model::TeamResponse> GetRandomTeams(std::int32_t count,
                                                          std::optional<std::string> region = {}) = 0;
  virtual Client::ApiResponse<std::vector<Model::TeamResponse>> GetRandomTeamsWithHttpInfo(
      std::int32_t count, std::optional<std::string> region = {}) = 0;
  virtual std::optional<Model::TeamResponse> GetTeamInfo(Velmo::Client::Uuid teamId) = 0;
  virtual Client::ApiResponse<Model::TeamResponse> GetTeamInfoWithHttpInfo(Velmo::Client::Uuid teamId) = 0;
  virtual std::vector<Model::TeamResponse> GetTopTeams(std::int32_t page, std::int32_t size,
                                                       std::optional<std::string> region = {}) = 0;
  virtual Client::ApiResponse<std::vector<Model::TeamResponse>> GetTopTeamsWithHttpInfo(
      std::int32_t page, std::int32_t size, std::optional<std::string> region = {}) = 0;
  virtual std::vector<Model::TeamResponse> SearchTeams(std::optional<std::string> query) = 0;
  virtual Client::ApiResponse<std::vector<Model::TeamResponse>> SearchTeamsWithHttpInfo(
      std::optional<std::string> query) = 0;
  virtual std::optional<Model::TeamResponse> UpdateTeam(Velmo::Client::Uuid teamId,
                                                        std::optional<Model::TeamUpdateRequest> teamUpdateRequest) = 0;
  virtual Client::ApiResponse<Model::TeamResponse> UpdateTeamWithHttpInfo(
      Velmo::Client::Uuid teamId, std::optional<Model::TeamUpdateRequest> teamUpdateRequest) = 0;
};

class ITeamRestControllerApiAsync : public virtual Client::IApiAccessor {
 public:
  virtual engine::Task<std::optional<Model::TeamResponse>> CreateTeamAsync(
      std::optional<Model::TeamCreateRequest> teamCreateRequest, engine::CancellationToken token = {}) = 0;
  virtual engine::Task<Client::ApiResponse<Model::TeamResponse>> CreateTeamWithHttpInfoAsync(
      std::optional<Model::TeamCreateRequest> teamCreateRequest, engine::CancellationToken token = {}) = 0;
  virtual engine::Task<std::vector<Model::TeamResponse>> GetRandomTeamsAsync(std::int32_t count,
                                                                             std::optional<std::string> region = {},
                                                                             engine::CancellationToken token = {}) = 0;
  virtual engine::Task<Client::ApiResponse<std::vector<Model::TeamResponse>>> GetRandomTeamsWithHttpInfoAsync(
      std::int32_t count, std::optional<std::string> region = {}, engine::CancellationToken token = {}) = 0;
  virtual engine::Task<std::optional<Model::TeamResponse>> GetTeamInfoAsync(Velmo::Client::Uuid teamId,
                                                                            engine::CancellationToken token = {}) = 0;
  virtual engine::Task<Client::ApiResponse<Model::TeamResponse>> GetTeamInfoWithHttpInfoAsync(
      Velmo::Client::Uuid teamId, engine::CancellationToken token = {}) = 0;
  virtual engine::Task<std::vector<Model::TeamResponse>> GetTopTeamsAsync(std::int32_t page, std::int32_t size,
                                                                          std::optional<std::string> region = {},
                                                                          engine::CancellationToken token = {}) = 0;
  virtual engine::Task<Client::ApiResponse<std::vector<Model::TeamResponse>>> GetTopTeamsWithHttpInfoAsync(
      std::int32_t page, std::int32_t size, std::optional<std::string> region = {},
      engine::CancellationToken token = {}) = 0;
  virtual engine::Task<std::vector<Model::TeamResponse>> SearchTeamsAsync(std::optional<std::string> query,
                                                                          engine::CancellationToken token = {}) = 0;
  virtual engine::Task<Client::ApiResponse<std::vector<Model::TeamResponse>>> SearchTeamsWithHttpInfoAsync(
      std::optional<std::string> query, engine::CancellationToken token = {}) = 0;
  virtual engine::Task<std::optional<Model::TeamResponse>> UpdateTeamAsync(
      Velmo::Client::Uuid teamId, std::optional<Model::TeamUpdateRequest> teamUpdateRequest,
      engine::CancellationToken token = {}) = 0;
  virtual engine::Task<Client::ApiResponse<Model::TeamResponse>> UpdateTeamWithHttpInfoAsync(
      Velmo::Client::Uuid teamId, std::optional<Model::TeamUpdateRequest> teamUpdateRequest,
      engine::CancellationToken token = {}) = 0;
};

class ITeamRestControllerApi : public ITeamRestControllerApiSync, public ITeamRestControllerApiAsync {};

class TeamRestControllerApi : public Client::ApiAccessor, public ITeamRestControllerApi {
 public:
  using ApiAccessor::ApiAccessor;

  std::optional<Model::TeamResponse> CreateTeam(std::optional<Model::TeamCreateRequest> teamCreateRequest) override;
  Client::ApiResponse<Model::TeamResponse> CreateTeamWithHttpInfo(
      std::optional<Model::TeamCreateRequest> teamCreateRequest) override;
  std::vector<Model::TeamResponse> GetRandomTeams(std::int32_t count, std::optional<std::string> region = {}) override;
  Client::ApiResponse<std::vector<Model::TeamResponse>> GetRandomTeamsWithHttpInfo(
      std::int32_t count, std::optional<std::string> region = {}) override;
  std::optional<Model::TeamResponse> GetTeamInfo(Velmo::Client::Uuid teamId) override;
  Client::ApiResponse<Model::TeamResponse> GetTeamInfoWithHttpInfo(Velmo::Client::Uuid teamId) override;
  std::vector<Model::TeamResponse> GetTopTeams(std::int32_t page, std::int32_t size,
                                               std::optional<std::string> region = {}) override;
  Client::ApiResponse<std::vector<Model::TeamResponse>> GetTopTeamsWithHttpInfo(
      std::int32_t page, std::int32_t size, std::optional<std::string> region = {}) override;
  std::vector<Model::TeamResponse> SearchTeams(std::optional<std::string> query) override;
  Client::ApiResponse<std::vector<Model::TeamResponse>> SearchTeamsWithHttpInfo(
      std::optional<std::string> query) override;
  std::optional<Model::TeamResponse> UpdateTeam(Velmo::Client::Uuid teamId,
                                                std::optional<Model::TeamUpdateRequest> teamUpdateRequest) override;
  Client::ApiResponse<Model::TeamResponse> UpdateTeamWithHttpInfo(
      Velmo::Client::Uuid teamId, std::optional<Model::TeamUpdateRequest> teamUpdateRequest) override;

  engine::Task<std::optional<Model::TeamResponse>> CreateTeamAsync(
      std::optional<Model::TeamCreateRequest> teamCreateRequest, engine::CancellationToken token = {}) override;
  engine::Task<Client::ApiResponse<Model::TeamResponse>> CreateTeamWithHttpInfoAsync(
      std::optional<Model::TeamCreateRequest> teamCreateRequest, engine::CancellationToken token = {}) override;
  engine::Task<std::vector<Model::TeamResponse>> GetRandomTeamsAsync(std::int32_t count,
                                                                     std::optional<std::string> region = {},
                                                                     engine::CancellationToken token = {}) override;
  engine::Task<Client::ApiResponse<std::vector<Model::TeamResponse>>> GetRandomTeamsWithHttpInfoAsync(
      std::int32_t count, std::optional<std::string> region = {}, engine::CancellationToken token = {}) override;
  engine::Task<std::optional<Model::TeamResponse>> GetTeamInfoAsync(Velmo::Client::Uuid teamId,
                                                                    engine::CancellationToken token = {}) override;
  engine::Task<Client::ApiResponse<Model::TeamResponse>> GetTeamInfoWithHttpInfoAsync(
      Velmo::Client::Uuid teamId, engine::CancellationToken token = {}) override;
  engine::Task<std::vector<Model::TeamResponse>> GetTopTeamsAsync(std::int32_t page, std::int32_t size,
                                                                  std::optional<std::string> region = {},
                                                                  engine::CancellationToken token = {}) override;
  engine::Task<Client::ApiResponse<std::vector<Model::TeamResponse>>> GetTopTeamsWithHttpInfoAsync(
      std::int32_t page, std::int32_t size, std::optional<std::string> region = {},
      engine::CancellationToken token = {}) override;
  engine::Task<std::vector<Model::TeamResponse>> SearchTeamsAsync(std::optional<std::string> query,
                                                                  engine::CancellationToken token = {}) override;
  engine::Task<Client::ApiResponse<std::vector<Model::TeamResponse>>> SearchTeamsWithHttpInfoAsync(
      std::optional<std::string> query, engine::CancellationToken token = {}) override;
  engine::Task<std::optional<Model::TeamResponse>> UpdateTeamAsync(
      Velmo::Client::Uuid teamId, std::optional<Model::TeamUpdateRequest> teamUpdateRequest,
      engine::CancellationToken token = {}) override;
  engine::Task<Client::ApiResponse<Model::TeamResponse>> UpdateTeamWithHttpInfoAsync(
      Velmo::Client::Uuid teamId, std::optional<Model::TeamUpdateRequest> teamUpdateRequest,
      engine::CancellationToken token = {}) override;
};

}  // namespace Velmo::BGameApi::Api
