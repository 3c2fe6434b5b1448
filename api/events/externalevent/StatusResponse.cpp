#include "api/events/externalevent/StatusResponse.h"

#include <utility>

namespace Velmo::BExternalEventApi::Model {

StatusResponse::StatusResponse(bool success, Velmo::Client::Text message)
    : Success(success), Message(std::move(message)) {
  CheckRequired();
}

const Velmo::Client::ModelDescription<StatusResponse>& StatusResponse::Describe() {
  static const auto description = Velmo::Client::ModelDescription<StatusResponse>("StatusResponse")
                                      .Required("success", &StatusResponse::Success)
                                      .Required("message", &StatusResponse::Message);
  return description;
}

}  // namespace Velmo::BExternalEventApi::Model
