#pragma once

#include "api/client/model/ModelBase.h"

namespace Velmo::BGameApi::Model {

#define VELMO_GAME_SEND_MESSAGE_REQUEST_MEMBERS(X) X(Text, Content, "content", Required)

// The text of a chat message to send.
class SendMessageRequest : public Velmo::Client::ModelBase<SendMessageRequest> {
 public:
  VELMO_MODEL(SendMessageRequest, VELMO_GAME_SEND_MESSAGE_REQUEST_MEMBERS)
};

}  // namespace Velmo::BGameApi::Model
