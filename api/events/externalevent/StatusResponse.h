#pragma once
#include "api/client/model/ModelBase.h"

namespace Velmo::BExternalEventApi::Model {

#define VELMO_EXTERNAL_EVENT_STATUS_RESPONSE_MEMBERS(X) \
  X(bool, Success, "success", Required)                 \
  X(Text, Message, "message", Required)

// The external-event service's answer to storing an event.
class StatusResponse : public Velmo::Client::ModelBase<StatusResponse> {
 public:
  VELMO_MODEL(StatusResponse, VELMO_EXTERNAL_EVENT_STATUS_RESPONSE_MEMBERS)
};

}  // namespace Velmo::BExternalEventApi::Model
