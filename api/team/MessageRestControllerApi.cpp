#include "api/team/MessageRestControllerApi.h"

namespace Velmo::BGameApi::Api {
using Velmo::Client::Identity;
using Velmo::Client::Place;
using Velmo::Client::Uuid;
using Velmo::Client::Verb;

namespace {
constexpr const char* kClass = "MessageRestControllerApi";
const Velmo::Client::Operation kGetMessages{.className = kClass, .name = "GetMessages", .verb = Verb::Get,
    .path = "/v1/messages/{roomId}/get-messages", .parameters = {{"roomId", Place::Path}},
    .identity = Identity::GameIdAndBearer};
const Velmo::Client::Operation kSendMessage{.className = kClass, .name = "SendMessage", .verb = Verb::Post,
    .path = "/v1/messages/{roomId}/send",
    .parameters = {{"roomId", Place::Path}, {"sendMessageRequest", Place::Body, true}},
    .contentTypes = {"application/json"}, .identity = Identity::GameIdAndBearer};
}  // namespace

std::vector<Model::MessageDto> MessageRestControllerApi::GetMessages(Uuid roomId) {
  return Data(GetMessagesWithHttpInfo(roomId), kGetMessages);
}
Client::ApiResponse<std::vector<Model::MessageDto>> MessageRestControllerApi::GetMessagesWithHttpInfo(Uuid roomId) {
  return Send<std::vector<Model::MessageDto>>(kGetMessages, {roomId});
}
std::optional<Model::Message> MessageRestControllerApi::SendMessage(
    Uuid roomId, std::optional<Model::SendMessageRequest> sendMessageRequest) {
  return Data(SendMessageWithHttpInfo(roomId, std::move(sendMessageRequest)), kSendMessage);
}
Client::ApiResponse<Model::Message> MessageRestControllerApi::SendMessageWithHttpInfo(
    Uuid roomId, std::optional<Model::SendMessageRequest> sendMessageRequest) {
  return Send<Model::Message>(kSendMessage, {roomId, sendMessageRequest});
}

engine::Task<std::vector<Model::MessageDto>> MessageRestControllerApi::GetMessagesAsync(
    Uuid roomId, engine::CancellationToken token) {
  return DataAsync(GetMessagesWithHttpInfoAsync(roomId, std::move(token)), kGetMessages);
}
engine::Task<Client::ApiResponse<std::vector<Model::MessageDto>>>
MessageRestControllerApi::GetMessagesWithHttpInfoAsync(Uuid roomId, engine::CancellationToken token) {
  return SendAsync<std::vector<Model::MessageDto>>(kGetMessages, {roomId}, std::move(token));
}
engine::Task<std::optional<Model::Message>> MessageRestControllerApi::SendMessageAsync(
    Uuid roomId, std::optional<Model::SendMessageRequest> sendMessageRequest, engine::CancellationToken token) {
  return DataAsync(SendMessageWithHttpInfoAsync(roomId, std::move(sendMessageRequest), std::move(token)), kSendMessage);
}
engine::Task<Client::ApiResponse<Model::Message>> MessageRestControllerApi::SendMessageWithHttpInfoAsync(
    Uuid roomId, std::optional<Model::SendMessageRequest> sendMessageRequest, engine::CancellationToken token) {
  return SendAsync<Model::Message>(kSendMessage, {roomId, sendMessageRequest}, std::move(token));
}

}  // namespace Velmo::BGameApi::Api
