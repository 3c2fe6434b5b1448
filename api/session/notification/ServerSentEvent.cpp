/*
 * Defines the event model's code from the member list in its header.
 */
#include "api/session/notification/ServerSentEvent.h"

namespace Velmo::Api::Notification {

VELMO_MODEL_DEFINITION(ServerSentEvent, VELMO_NOTIFICATION_SERVER_SENT_EVENT_MEMBERS)

}  // namespace Velmo::Api::Notification
