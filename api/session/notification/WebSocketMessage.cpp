/*
 * Defines the socket message model's code from the member list in its header.
 */
#include "api/session/notification/WebSocketMessage.h"

namespace Velmo::Api::Notification {

VELMO_MODEL_DEFINITION(WebSocketMessage, VELMO_NOTIFICATION_WEB_SOCKET_MESSAGE_MEMBERS)

}  // namespace Velmo::Api::Notification
