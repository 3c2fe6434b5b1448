#pragma once
#include <optional>
#include <vector>

#include "api/client/model/Uuid.h"
#include "api/game/GameClient.h"
#include "api/team/RoomDto.h"
#include "api/team/RoomMemberDto.h"
#include "platform/engine/Task.h"

namespace Velmo::BGameApi::Api {

// A chat room and its members, by room id (a team's record names its room). Game-id header and
// bearer token from the configuration.
class IRoomRestControllerApiSync : public virtual Client::IApiAccessor {
 public:
  virtual std::vector<Model::RoomMemberDto> GetMembers(Velmo::Client::Uuid roomId) = 0;
  virtual Client::ApiResponse<std::vector<Model::RoomMemberDto>> GetMembersWithHttpInfo(Velmo::Client::Uuid roomId) = 0;
  virtual std::optional<Model::RoomDto> GetRoom(Velmo::Client::Uuid roomId) = 0;
  virtual Client::ApiResponse<Model::RoomDto> GetRoomWithHttpInfo(Velmo::Client::Uuid roomId) = 0;
};

class IRoomRestControllerApiAsync : public virtual Client::IApiAccessor {
 public:
  virtual engine::Task<std::vector<Model::RoomMemberDto>> GetMembersAsync(Velmo::Client::Uuid roomId,
                                                                          engine::CancellationToken token = {}) = 0;
  virtual engine::Task<Client::ApiResponse<std::vector<Model::RoomMemberDto>>> GetMembersWithHttpInfoAsync(
      Velmo::Client::Uuid roomId, engine::CancellationToken token = {}) = 0;
  virtual engine::Task<std::optional<Model::RoomDto>> GetRoomAsync(Velmo::Client::Uuid roomId,
                                                                   engine::CancellationToken token = {}) = 0;
  virtual engine::Task<Client::ApiResponse<Model::RoomDto>> GetRoomWithHttpInfoAsync(
      Velmo::Client::Uuid roomId, engine::CancellationToken token = {}) = 0;
};

class IRoomRestControllerApi : public IRoomRestControllerApiSync, public IRoomRestControllerApiAsync {};

class RoomRestControllerApi : public Client::ApiAccessor, public IRoomRestControllerApi {
 public:
  using ApiAccessor::ApiAccessor;

  std::vector<Model::RoomMemberDto> GetMembers(Velmo::Client::Uuid roomId) override;
  Client::ApiResponse<std::vector<Model::RoomMemberDto>> GetMembersWithHttpInfo(Velmo::Client::Uuid roomId) override;
  std::optional<Model::RoomDto> GetRoom(Velmo::Client::Uuid roomId) override;
  Client::ApiResponse<Model::RoomDto> GetRoomWithHttpInfo(Velmo::Client::Uuid roomId) override;

  engine::Task<std::vector<Model::RoomMemberDto>> GetMembersAsync(Velmo::Client::Uuid roomId,
                                                                  engine::CancellationToken token = {}) override;
  engine::Task<Client::ApiResponse<std::vector<Model::RoomMemberDto>>> GetMembersWithHttpInfoAsync(
      Velmo::Client::Uuid roomId, engine::CancellationToken token = {}) override;
  engine::Task<std::optional<Model::RoomDto>> GetRoomAsync(Velmo::Client::Uuid roomId,
                                                           engine::CancellationToken token = {}) override;
  engine::Task<Client::ApiResponse<Model::RoomDto>> GetRoomWithHttpInfoAsync(
      Velmo::Client::Uuid roomId, engine::CancellationToken token = {}) override;
};

}  // namespace Velmo::BGameApi::Api
