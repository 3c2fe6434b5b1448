#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "api/client/model/Json.h"
#include "api/client/model/Uuid.h"
#include "api/game/GameClient.h"
#include "api/team/HelpRequestDto.h"
#include "platform/engine/Task.h"

namespace Velmo::BGameApi::Api {

// A team's help requests: asking for help (POST "/v1/team/help/request", amount and kind in the
// query), the team's active requests, its weekly count of help responses (for one user when given)
// and answering a request. No operation sends a body. Game-id header and bearer token from the
// configuration.
class IHelpRestControllerApiSync : public virtual Client::IApiAccessor {
 public:
  virtual void CreateHelpRequest(std::int32_t amount, std::optional<std::string> type) = 0;
  virtual Client::ApiResponse<Velmo::Client::Json> CreateHelpRequestWithHttpInfo(std::int32_t amount,
                                                                                 std::optional<std::string> type) = 0;
  virtual std::vector<Model::HelpRequestDto> GetAllActiveRequestsByTeam(Velmo::Client::Uuid teamId) = 0;
  virtual Client::ApiResponse<std::vector<Model::HelpRequestDto>> GetAllActiveRequestsByTeamWithHttpInfo(
      Velmo::Client::Uuid teamId) = 0;
  virtual std::int32_t GetWeeklyHelpResponseCount(Velmo::Client::Uuid teamId,
                                                  std::optional<Velmo::Client::Uuid> userId = {}) = 0;
  virtual Client::ApiResponse<std::int32_t> GetWeeklyHelpResponseCountWithHttpInfo(
      Velmo::Client::Uuid teamId, std::optional<Velmo::Client::Uuid> userId = {}) = 0;
  virtual void ResponseToRequest(Velmo::Client::Uuid requestId) = 0;
  virtual Client::ApiResponse<Velmo::Client::Json> ResponseToRequestWithHttpInfo(Velmo::Client::Uuid requestId) = 0;
};

class IHelpRestControllerApiAsync : public virtual Client::IApiAccessor {
 public:
  virtual engine::Task<void> CreateHelpRequestAsync(std::int32_t amount, std::optional<std::string> type,
                                                    engine::CancellationToken token = {}) = 0;
  virtual engine::Task<Client::ApiResponse<Velmo::Client::Json>> CreateHelpRequestWithHttpInfoAsync(
      std::int32_t amount, std::optional<std::string> type, engine::CancellationToken token = {}) = 0;
  virtual engine::Task<std::vector<Model::HelpRequestDto>> GetAllActiveRequestsByTeamAsync(
      Velmo::Client::Uuid teamId, engine::CancellationToken token = {}) = 0;
  virtual engine::Task<Client::ApiResponse<std::vector<Model::HelpRequestDto>>>
  GetAllActiveRequestsByTeamWithHttpInfoAsync(Velmo::Client::Uuid teamId, engine::CancellationToken token = {}) = 0;
  virtual engine::Task<std::int32_t> GetWeeklyHelpResponseCountAsync(Velmo::Client::Uuid teamId,
                                                                     std::optional<Velmo::Client::Uuid> userId = {},
                                                                     engine::CancellationToken token = {}) = 0;
  virtual engine::Task<Client::ApiResponse<std::int32_t>> GetWeeklyHelpResponseCountWithHttpInfoAsync(
      Velmo::Client::Uuid teamId, std::optional<Velmo::Client::Uuid> userId = {},
      engine::CancellationToken token = {}) = 0;
  virtual engine::Task<void> ResponseToRequestAsync(Velmo::Client::Uuid requestId,
                                                    engine::CancellationToken token = {}) = 0;
  virtual engine::Task<Client::ApiResponse<Velmo::Client::Json>> ResponseToRequestWithHttpInfoAsync(
      Velmo::Client::Uuid requestId, engine::CancellationToken token = {}) = 0;
};

class IHelpRestControllerApi : public IHelpRestControllerApiSync, public IHelpRestControllerApiAsync {};

class HelpRestControllerApi : public Client::ApiAccessor, public IHelpRestControllerApi {
 public:
  using ApiAccessor::ApiAccessor;

  void CreateHelpRequest(std::int32_t amount, std::optional<std::string> type) override;
  Client::ApiResponse<Velmo::Client::Json> CreateHelpRequestWithHttpInfo(std::int32_t amount,
                                                                         std::optional<std::string> type) override;
  std::vector<Model::HelpRequestDto> GetAllActiveRequestsByTeam(Velmo::Client::Uuid teamId) override;
  Client::ApiResponse<std::vector<Model::HelpRequestDto>> GetAllActiveRequestsByTeamWithHttpInfo(
      Velmo::Client::Uuid teamId) override;
  std::int32_t GetWeeklyHelpResponseCount(Velmo::Client::Uuid teamId,
                                          std::optional<Velmo::Client::Uuid> userId = {}) override;
  Client::ApiResponse<std::int32_t> GetWeeklyHelpResponseCountWithHttpInfo(
      Velmo::Client::Uuid teamId, std::optional<Velmo::Client::Uuid> userId = {}) override;
  void ResponseToRequest(Velmo::Client::Uuid requestId) override;
  Client::ApiResponse<Velmo::Client::Json> ResponseToRequestWithHttpInfo(Velmo::Client::Uuid requestId) override;

  engine::Task<void> CreateHelpRequestAsync(std::int32_t amount, std::optional<std::string> type,
                                            engine::CancellationToken token = {}) override;
  engine::Task<Client::ApiResponse<Velmo::Client::Json>> CreateHelpRequestWithHttpInfoAsync(
      std::int32_t amount, std::optional<std::string> type, engine::CancellationToken token = {}) override;
  engine::Task<std::vector<Model::HelpRequestDto>> GetAllActiveRequestsByTeamAsync(
      Velmo::Client::Uuid teamId, engine::CancellationToken token = {}) override;
  engine::Task<Client::ApiResponse<std::vector<Model::HelpRequestDto>>> GetAllActiveRequestsByTeamWithHttpInfoAsync(
      Velmo::Client::Uuid teamId, engine::CancellationToken token = {}) override;
  engine::Task<std::int32_t> GetWeeklyHelpResponseCountAsync(Velmo::Client::Uuid teamId,
                                                             std::optional<Velmo::Client::Uuid> userId = {},
                                                             engine::CancellationToken token = {}) override;
  engine::Task<Client::ApiResponse<std::int32_t>> GetWeeklyHelpResponseCountWithHttpInfoAsync(
      Velmo::Client::Uuid teamId, std::optional<Velmo::Client::Uuid> userId = {},
      engine::CancellationToken token = {}) override;
  engine::Task<void> ResponseToRequestAsync(Velmo::Client::Uuid requestId,
                                            engine::CancellationToken token = {}) override;
  engine::Task<Client::ApiResponse<Velmo::Client::Json>> ResponseToRequestWithHttpInfoAsync(
      Velmo::Client::Uuid requestId, engine::CancellationToken token = {}) override;
};

}  // namespace Velmo::BGameApi::Api
