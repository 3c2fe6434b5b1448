#pragma once
#include "api/client/model/DateTime.h"
#include "api/client/model/ModelBase.h"
#include "api/client/model/Uuid.h"

namespace Velmo::BExternalEventApi::Model {

#define VELMO_EXTERNAL_EVENT_EXTERNAL_EVENT_RESPONSE_MEMBERS(X)   \
  X(Uuid, Id, "id", Required)                                     \
  X(DateTime, CreatedAt, "createdAt", Required)                   \
  X(Uuid, GameId, "gameId", Required)                             \
  X(Uuid, UserId, "userId", Required)                             \
  X(Text, Platform, "platform", Required)                         \
  X(Text, ExternalPlatformName, "externalPlatformName", Required) \
  X(Map, Data, "data", Required)

// One stored external event, an element of the list the service returns. A decoded answer must
// hold every member; null is accepted only for the texts and the data map.
class ExternalEventResponse : public Velmo::Client::ModelBase<ExternalEventResponse> {
 public:
  VELMO_MODEL(ExternalEventResponse, VELMO_EXTERNAL_EVENT_EXTERNAL_EVENT_RESPONSE_MEMBERS)
};

}  // namespace Velmo::BExternalEventApi::Model
