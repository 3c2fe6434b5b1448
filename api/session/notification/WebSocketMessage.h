#pragma once
#include "api/client/model/ModelBase.h"

namespace Velmo::Api::Notification {

#define VELMO_NOTIFICATION_WEB_SOCKET_MESSAGE_MEMBERS(X) \
  X(Text, Type, "type", Optional)                        \
  X(Json, Content, "content", Optional)

// One message of the notification socket: the kind of event and its content, kept as the
// document it arrived as for the receiver to read into the record of that kind.
class WebSocketMessage : public Client::ModelBase<WebSocketMessage> {
 public:
  VELMO_MODEL(WebSocketMessage, VELMO_NOTIFICATION_WEB_SOCKET_MESSAGE_MEMBERS)
};

}  // namespace Velmo::Api::Notification
