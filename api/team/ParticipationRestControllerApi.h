#pragma once
#include <optional>
#include <string>
#include <vector>

#include "api/client/model/Json.h"
#include "api/client/model/Uuid.h"
#include "api/game/GameClient.h"
#include "api/team/ParticipationResponse.h"
#include "platform/engine/Task.h"

namespace Velmo::BGameApi::Api {

// Team membership: asking to join a team, a team's pending join requests, deciding one, removing a
// member (by member id) and leaving one's team. No operation sends a body. Game-id header and
// bearer token from the configuration.
class IParticipationRestControllerApiSync : public virtual Client::IApiAccessor {
 public:
  virtual std::optional<Model::ParticipationResponse> CreateRequest(Velmo::Client::Uuid teamId) = 0;
  virtual Client::ApiResponse<Model::ParticipationResponse> CreateRequestWithHttpInfo(Velmo::Client::Uuid teamId) = 0;
  virtual std::vector<Model::ParticipationResponse> GetPendingRequests(Velmo::Client::Uuid teamId) = 0;
  virtual Client::ApiResponse<std::vector<Model::ParticipationResponse>> GetPendingRequestsWithHttpInfo(
      Velmo::Client::Uuid teamId) = 0;
  virtual std::optional<Model::ParticipationResponse> HandleRequest(Velmo::Client::Uuid requestId,
                                                                    std::optional<std::string> status) = 0;
  virtual Client::ApiResponse<Model::ParticipationResponse> HandleRequestWithHttpInfo(
      Velmo::Client::Uuid requestId, std::optional<std::string> status) = 0;
  virtual void KickMember(Velmo::Client::Uuid memberId, std::optional<std::string> reason) = 0;
  virtual Client::ApiResponse<Velmo::Client::Json> KickMemberWithHttpInfo(Velmo::Client::Uuid memberId,
                                                                          std::optional<std::string> reason) = 0;
  virtual void LeaveTeam() = 0;
  virtual Client::ApiResponse<Velmo::Client::Json> LeaveTeamWithHttpInfo() = 0;
};

class IParticipationRestControllerApiAsync : public virtual Client::IApiAccessor {
 public:
  virtual engine::Task<std::optional<Model::ParticipationResponse>> CreateRequestAsync(
      Velmo::Client::Uuid teamId, engine::CancellationToken token = {}) = 0;
  virtual engine::Task<Client::ApiResponse<Model::ParticipationResponse>> CreateRequestWithHttpInfoAsync(
      Velmo::Client::Uuid teamId, engine::CancellationToken token = {}) = 0;
  virtual engine::Task<std::vector<Model::ParticipationResponse>> GetPendingRequestsAsync(
      Velmo::Client::Uuid teamId, engine::CancellationToken token = {}) = 0;
  virtual engine::Task<Client::ApiResponse<std::vector<Model::ParticipationResponse>>>
  GetPendingRequestsWithHttpInfoAsync(Velmo::Client::Uuid teamId, engine::CancellationToken token = {}) = 0;
  virtual engine::Task<std::optional<Model::ParticipationResponse>> HandleRequestAsync(
      Velmo::Client::Uuid requestId, std::optional<std::string> status, engine::CancellationToken token = {}) = 0;
  virtual engine::Task<Client::ApiResponse<Model::ParticipationResponse>> HandleRequestWithHttpInfoAsync(
      Velmo::Client::Uuid requestId, std::optional<std::string> status, engine::CancellationToken token = {}) = 0;
  virtual engine::Task<void> KickMemberAsync(Velmo::Client::Uuid memberId, std::optional<std::string> reason,
                                             engine::CancellationToken token = {}) = 0;
  virtual engine::Task<Client::ApiResponse<Velmo::Client::Json>> KickMemberWithHttpInfoAsync(
      Velmo::Client::Uuid memberId, std::optional<std::string> reason, engine::CancellationToken token = {}) = 0;
  virtual engine::Task<void> LeaveTeamAsync(engine::CancellationToken token = {}) = 0;
  virtual engine::Task<Client::ApiResponse<Velmo::Client::Json>> LeaveTeamWithHttpInfoAsync(
      engine::CancellationToken token = {}) = 0;
};

class IParticipationRestControllerApi : public IParticipationRestControllerApiSync,
                                        public IParticipationRestControllerApiAsync {};

class ParticipationRestControllerApi : public Client::ApiAccessor, public IParticipationRestControllerApi {
 public:
  using ApiAccessor::ApiAccessor;

  std::optional<Model::ParticipationResponse> CreateRequest(Velmo::Client::Uuid teamId) override;
  Client::ApiResponse<Model::ParticipationResponse> CreateRequestWithHttpInfo(Velmo::Client::Uuid teamId) override;
  std::vector<Model::ParticipationResponse> GetPendingRequests(Velmo::Client::Uuid teamId) override;
  Client::ApiResponse<std::vector<Model::ParticipationResponse>> GetPendingRequestsWithHttpInfo(
      Velmo::Client::Uuid teamId) override;
  std::optional<Model::ParticipationResponse> HandleRequest(Velmo::Client::Uuid requestId,
                                                            std::optional<std::string> status) override;
  Client::ApiResponse<Model::ParticipationResponse> HandleRequestWithHttpInfo(
      Velmo::Client::Uuid requestId, std::optional<std::string> status) override;
  void KickMember(Velmo::Client::Uuid memberId, std::optional<std::string> reason) override;
  Client::ApiResponse<Velmo::Client::Json> KickMemberWithHttpInfo(Velmo::Client::Uuid memberId,
                                                                  std::optional<std::string> reason) override;
  void LeaveTeam() override;
  Client::ApiResponse<Velmo::Client::Json> LeaveTeamWithHttpInfo() override;

  engine::Task<std::optional<Model::ParticipationResponse>> CreateRequestAsync(
      Velmo::Client::Uuid teamId, engine::CancellationToken token = {}) override;
  engine::Task<Client::ApiResponse<Model::ParticipationResponse>> CreateRequestWithHttpInfoAsync(
      Velmo::Client::Uuid teamId, engine::CancellationToken token = {}) override;
  engine::Task<std::vector<Model::ParticipationResponse>> GetPendingRequestsAsync(
      Velmo::Client::Uuid teamId, engine::CancellationToken token = {}) override;
  engine::Task<Client::ApiResponse<std::vector<Model::ParticipationResponse>>> GetPendingRequestsWithHttpInfoAsync(
      Velmo::Client::Uuid teamId, engine::CancellationToken token = {}) override;
  engine::Task<std::optional<Model::ParticipationResponse>> HandleRequestAsync(
      Velmo::Client::Uuid requestId, std::optional<std::string> status, engine::CancellationToken token = {}) override;
  engine::Task<Client::ApiResponse<Model::ParticipationResponse>> HandleRequestWithHttpInfoAsync(
      Velmo::Client::Uuid requestId, std::optional<std::string> status, engine::CancellationToken token = {}) override;
  engine::Task<void> KickMemberAsync(Velmo::Client::Uuid memberId, std::optional<std::string> reason,
                                     engine::CancellationToken token = {}) override;
  engine::Task<Client::ApiResponse<Velmo::Client::Json>> KickMemberWithHttpInfoAsync(
      Velmo::Client::Uuid memberId, std::optional<std::string> reason, engine::CancellationToken token = {}) override;
  engine::Task<void> LeaveTeamAsync(engine::CancellationToken token = {}) override;
  engine::Task<Client::ApiResponse<Velmo::Client::Json>> LeaveTeamWithHttpInfoAsync(
      engine::CancellationToken token = {}) override;
};

}  // namespace Velmo::BGameApi::Api
