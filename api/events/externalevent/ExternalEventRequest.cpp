#include "api/events/externalevent/ExternalEventRequest.h"

#include <utility>

namespace Velmo::BExternalEventApi::Model {

ExternalEventRequest::ExternalEventRequest(Velmo::Client::Uuid gameId, Velmo::Client::Uuid userId,
                                           Velmo::Client::Text mobilePlatform, Velmo::Client::Map data)
    : GameId(gameId), UserId(userId), MobilePlatform(std::move(mobilePlatform)), Data(std::move(data)) {
  CheckRequired();
}

const Velmo::Client::ModelDescription<ExternalEventRequest>& ExternalEventRequest::Describe() {
  static const auto description = Velmo::Client::ModelDescription<ExternalEventRequest>("ExternalEventRequest")
                                      .Required("gameId", &ExternalEventRequest::GameId)
                                      .Required("userId", &ExternalEventRequest::UserId)
                                      .Required("mobilePlatform", &ExternalEventRequest::MobilePlatform)
                                      .Required("data", &ExternalEventRequest::Data);
  return description;
}

}  // namespace Velmo::BExternalEventApi::Model
