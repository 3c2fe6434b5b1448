#pragma once
#include <optional>
#include <vector>

#include "api/client/model/Uuid.h"
#include "api/game/GameClient.h"
#include "api/team/Message.h"
#include "api/team/MessageDto.h"
#include "api/team/SendMessageRequest.h"
#include "platform/engine/Task.h"

namespace Velmo::BGameApi::Api {

// The messages of a chat room: reading them and sending one (the only one with a JSON body). Game-
// id header and bearer token from the configuration.
class IMessageRestControllerApiSync : public virtual Client::IApiAccessor {
 public:
  virtual std::vector<Model::MessageDto> GetMessages(Velmo::Client::Uuid roomId) = 0;
  virtual Client::ApiResponse<std::vector<Model::MessageDto>> GetMessagesWithHttpInfo(Velmo::Client::Uuid roomId) = 0;
  virtual std::optional<Model::Message> SendMessage(Velmo::Client::Uuid roomId,
                                                    std::optional<Model::SendMessageRequest> sendMessageRequest) = 0;
  virtual Client::ApiResponse<Model::Message> SendMessageWithHttpInfo(
      Velmo::Client::Uuid roomId, std::optional<Model::SendMessageRequest> sendMessageRequest) = 0;
};

class IMessageRestControllerApiAsync : public virtual Client::IApiAccessor {
 public:
  virtual engine::Task<std::vector<Model::MessageDto>> GetMessagesAsync(Velmo::Client::Uuid roomId,
                                                                        engine::CancellationToken token = {}) = 0;
  virtual engine::Task<Client::ApiResponse<std::vector<Model::MessageDto>>> GetMessagesWithHttpInfoAsync(
      Velmo::Client::Uuid roomId, engine::CancellationToken token = {}) = 0;
  virtual engine::Task<std::optional<Model::Message>> SendMessageAsync(
      Velmo::Client::Uuid roomId, std::optional<Model::SendMessageRequest> sendMessageRequest,
      engine::CancellationToken token = {}) = 0;
  virtual engine::Task<Client::ApiResponse<Model::Message>> SendMessageWithHttpInfoAsync(
      Velmo::Client::Uuid roomId, std::optional<Model::SendMessageRequest> sendMessageRequest,
      engine::CancellationToken token = {}) = 0;
};

class IMessageRestControllerApi : public IMessageRestControllerApiSync, public IMessageRestControllerApiAsync {};

class MessageRestControllerApi : public Client::ApiAccessor, public IMessageRestControllerApi {
 public:
  using ApiAccessor::ApiAccessor;

  std::vector<Model::MessageDto> GetMessages(Velmo::Client::Uuid roomId) override;
  Client::ApiResponse<std::vector<Model::MessageDto>> GetMessagesWithHttpInfo(Velmo::Client::Uuid roomId) override;
  std::optional<Model::Message> SendMessage(Velmo::Client::Uuid roomId,
                                            std::optional<Model::SendMessageRequest> sendMessageRequest) override;
  Client::ApiResponse<Model::Message> SendMessageWithHttpInfo(
      Velmo::Client::Uuid roomId, std::optional<Model::SendMessageRequest> sendMessageRequest) override;

  engine::Task<std::vector<Model::MessageDto>> GetMessagesAsync(Velmo::Client::Uuid roomId,
                                                                engine::CancellationToken token = {}) override;
  engine::Task<Client::ApiResponse<std::vector<Model::MessageDto>>> GetMessagesWithHttpInfoAsync(
      Velmo::Client::Uuid roomId, engine::CancellationToken token = {}) override;
  engine::Task<std::optional<Model::Message>> SendMessageAsync(
      Velmo::Client::Uuid roomId, std::optional<Model::SendMessageRequest> sendMessageRequest,
      engine::CancellationToken token = {}) override;
  engine::Task<Client::ApiResponse<Model::Message>> SendMessageWithHttpInfoAsync(
      Velmo::Client::Uuid roomId, std::optional<Model::SendMessageRequest> sendMessageRequest,
      engine::CancellationToken token = {}) override;
};

}  // namespace Velmo::BGameApi::Api
