#pragma once
#include "api/client/model/ModelBase.h"

namespace Velmo::BExternalEventApi::Model {

// The external-event service's answer to storing an event.
class StatusResponse : public Velmo::Client::ModelBase<StatusResponse> {
 public:
  // Throws std::invalid_argument for a null message; an empty one passes.
  explicit StatusResponse(bool success = false, Velmo::Client::Text message = std::nullopt);
  // Decoding starts from here: every member at its default, nothing checked.
  explicit StatusResponse(Velmo::Client::DecodeKey) {}

  bool Success = false;
  Velmo::Client::Text Message;

  static const Velmo::Client::ModelDescription<StatusResponse>& Describe();
};

}  // namespace Velmo::BExternalEventApi::Model
