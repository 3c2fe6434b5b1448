#pragma once
#include "api/client/model/ModelBase.h"
#include "api/client/model/Uuid.h"

namespace Velmo::BExternalEventApi::Model {

#define VELMO_EXTERNAL_EVENT_EXTERNAL_EVENT_REQUEST_MEMBERS(X) \
  X(Uuid, GameId, "gameId", Required)                          \
  X(Uuid, UserId, "userId", Required)                          \
  X(Text, MobilePlatform, "mobilePlatform", Required)          \
  X(Map, Data, "data", Required)

// One external event to store for a platform. Every member is required: the ids are written
// even when all zero.
class ExternalEventRequest : public Velmo::Client::ModelBase<ExternalEventRequest> {
 public:
  VELMO_MODEL(ExternalEventRequest, VELMO_EXTERNAL_EVENT_EXTERNAL_EVENT_REQUEST_MEMBERS)
};

}  // namespace Velmo::BExternalEventApi::Model
