#pragma once
#include <optional>
#include <vector>

#include "api/client/model/Uuid.h"
#include "api/game/GameClient.h"
#include "api/team/Message.h"
#include "api/team/MessageDto.h"
#include "api/team/SendMessageRequest.h"

namespace Velmo::BGameApi::Api {

// The messages of a chat room: reading them and sending one (the only one with a JSON body). Game-
// id header and bearer token from the configuration.
#define VELMO_GAME_MESSAGE_REST_CONTROLLER_OPERATIONS(X)                                                     \
  X(std::vector<Model::MessageDto>, GetMessages, (Get, "/v1/messages/{roomId}/get-messages"),                \
    (Velmo::Client::Uuid, roomId, Path))                                                                     \
  X(Model::Message, SendMessage, (Post, "/v1/messages/{roomId}/send"), (Velmo::Client::Uuid, roomId, Path),  \
    (std::optional<Model::SendMessageRequest>, sendMessageRequest, Body.Required()))
VELMO_ENDPOINT(MessageRestControllerApi, VELMO_GAME_MESSAGE_REST_CONTROLLER_OPERATIONS);

}  // namespace Velmo::BGameApi::Api
