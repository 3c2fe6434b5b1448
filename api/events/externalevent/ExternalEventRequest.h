#pragma once
#include "api/client/model/ModelBase.h"
#include "api/client/model/Uuid.h"

namespace Velmo::BExternalEventApi::Model {

// One external event to store for a platform. Every member is required: the ids are written
// even when all zero.
class ExternalEventRequest : public Velmo::Client::ModelBase<ExternalEventRequest> {
 public:
  // Throws std::invalid_argument for a null mobilePlatform, then a null data; empty ones pass.
  explicit ExternalEventRequest(Velmo::Client::Uuid gameId = {}, Velmo::Client::Uuid userId = {},
                                Velmo::Client::Text mobilePlatform = std::nullopt,
                                Velmo::Client::Map data = std::nullopt);
  // Decoding starts from here: every member at its default, nothing checked.
  explicit ExternalEventRequest(Velmo::Client::DecodeKey) {}

  Velmo::Client::Uuid GameId;
  Velmo::Client::Uuid UserId;
  Velmo::Client::Text MobilePlatform;
  Velmo::Client::Map Data;

  static const Velmo::Client::ModelDescription<ExternalEventRequest>& Describe();
};

}  // namespace Velmo::BExternalEventApi::Model
