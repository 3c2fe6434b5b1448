/*
 * Holds an event's id, timestamp, channel and message text, all marked Optional. The timestamp has
 * 64 bits and the id 32, so narrowing a timestamp to int would lose values above 2147483647.
 */
#pragma once
#include <cstdint>

#include "api/client/model/ModelBase.h"

namespace Velmo::Api::Notification {

#define VELMO_NOTIFICATION_SERVER_SENT_EVENT_MEMBERS(X) \
  X(std::int32_t, Id, "id", Optional)                   \
  X(std::int64_t, Timestamp, "timestamp", Optional)     \
  X(Text, Channel, "channel", Optional)                 \
  X(Text, Message, "message", Optional)

// A notification in the form of a server-sent event.
class ServerSentEvent : public Client::ModelBase<ServerSentEvent> {
 public:
  VELMO_MODEL(ServerSentEvent, VELMO_NOTIFICATION_SERVER_SENT_EVENT_MEMBERS)
};

}  // namespace Velmo::Api::Notification
