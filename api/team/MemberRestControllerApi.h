#pragma once
#include <optional>
#include <string>
#include <vector>

#include "api/client/model/Json.h"
#include "api/client/model/Uuid.h"
#include "api/game/GameClient.h"
#include "api/team/MemberResponse.h"
#include "platform/engine/Task.h"

namespace Velmo::BGameApi::Api {

// A team's members: changing a member's role (the member id in the path, the role text in the
// query) and the member list. Game-id header and bearer token from the configuration.
class IMemberRestControllerApiSync : public virtual Client::IApiAccessor {
 public:
  virtual void ChangeRole(Velmo::Client::Uuid memberId, std::optional<std::string> role) = 0;
  virtual Client::ApiResponse<Velmo::Client::Json> ChangeRoleWithHttpInfo(Velmo::Client::Uuid memberId,
                                                                          std::optional<std::string> role) = 0;
  virtual std::vector<Model::MemberResponse> GetMemberList(Velmo::Client::Uuid teamId) = 0;
  virtual Client::ApiResponse<std::vector<Model::MemberResponse>> GetMemberListWithHttpInfo(
      Velmo::Client::Uuid teamId) = 0;
};

class IMemberRestControllerApiAsync : public virtual Client::IApiAccessor {
 public:
  virtual engine::Task<void> ChangeRoleAsync(Velmo::Client::Uuid memberId, std::optional<std::string> role,
                                             engine::CancellationToken token = {}) = 0;
  virtual engine::Task<Client::ApiResponse<Velmo::Client::Json>> ChangeRoleWithHttpInfoAsync(
      Velmo::Client::Uuid memberId, std::optional<std::string> role, engine::CancellationToken token = {}) = 0;
  virtual engine::Task<std::vector<Model::MemberResponse>> GetMemberListAsync(Velmo::Client::Uuid teamId,
                                                                              engine::CancellationToken token = {}) = 0;
  virtual engine::Task<Client::ApiResponse<std::vector<Model::MemberResponse>>> GetMemberListWithHttpInfoAsync(
      Velmo::Client::Uuid teamId, engine::CancellationToken token = {}) = 0;
};

class IMemberRestControllerApi : public IMemberRestControllerApiSync, public IMemberRestControllerApiAsync {};

class MemberRestControllerApi : public Client::ApiAccessor, public IMemberRestControllerApi {
 public:
  using ApiAccessor::ApiAccessor;

  void ChangeRole(Velmo::Client::Uuid memberId, std::optional<std::string> role) override;
  Client::ApiResponse<Velmo::Client::Json> ChangeRoleWithHttpInfo(Velmo::Client::Uuid memberId,
                                                                  std::optional<std::string> role) override;
  std::vector<Model::MemberResponse> GetMemberList(Velmo::Client::Uuid teamId) override;
  Client::ApiResponse<std::vector<Model::MemberResponse>> GetMemberListWithHttpInfo(
      Velmo::Client::Uuid teamId) override;

  engine::Task<void> ChangeRoleAsync(Velmo::Client::Uuid memberId, std::optional<std::string> role,
                                     engine::CancellationToken token = {}) override;
  engine::Task<Client::ApiResponse<Velmo::Client::Json>> ChangeRoleWithHttpInfoAsync(
      Velmo::Client::Uuid memberId, std::optional<std::string> role, engine::CancellationToken token = {}) override;
  engine::Task<std::vector<Model::MemberResponse>> GetMemberListAsync(Velmo::Client::Uuid teamId,
                                                                      engine::CancellationToken token = {}) override;
  engine::Task<Client::ApiResponse<std::vector<Model::MemberResponse>>> GetMemberListWithHttpInfoAsync(
      Velmo::Client::Uuid teamId, engine::CancellationToken token = {}) override;
};

}  // namespace Velmo::BGameApi::Api
