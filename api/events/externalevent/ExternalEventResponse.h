#pragma once
#include "api/client/model/DateTime.h"
#include "api/client/model/ModelBase.h"
#include "api/client/model/Uuid.h"

namespace Velmo::BExternalEventApi::Model {

// One stored external event, an element of the list the service returns. A decoded answer must
// hold every member; null is accepted only for the texts and the data map.
class ExternalEventResponse : public Velmo::Client::ModelBase<ExternalEventResponse> {
 public:
  // Throws std::invalid_argument for the first null of platform, externalPlatformName, data.
  explicit ExternalEventResponse(Velmo::Client::Uuid id = {}, Velmo::Client::DateTime createdAt = {},
                                 Velmo::Client::Uuid gameId = {}, Velmo::Client::Uuid userId = {},
                                 Velmo::Client::Text platform = std::nullopt,
                                 Velmo::Client::Text externalPlatformName = std::nullopt,
                                 Velmo::Client::Map data = std::nullopt);
  // Decoding starts from here: every member at its default, nothing checked.
  explicit ExternalEventResponse(Velmo::Client::DecodeKey) {}

  Velmo::Client::Uuid Id;
  Velmo::Client::DateTime CreatedAt;
  Velmo::Client::Uuid GameId;
  Velmo::Client::Uuid UserId;
  Velmo::Client::Text Platform;
  Velmo::Client::Text ExternalPlatformName;
  Velmo::Client::Map Data;

  static const Velmo::Client::ModelDescription<ExternalEventResponse>& Describe();
};

}  // namespace Velmo::BExternalEventApi::Model
