#include "api/events/externalevent/ExternalEventResponse.h"

#include <utility>

namespace Velmo::BExternalEventApi::Model {

ExternalEventResponse::ExternalEventResponse(Velmo::Client::Uuid id, Velmo::Client::DateTime createdAt,
                                             Velmo::Client::Uuid gameId, Velmo::Client::Uuid userId,
                                             Velmo::Client::Text platform, Velmo::Client::Text externalPlatformName,
                                             Velmo::Client::Map data)
    : Id(id),
      CreatedAt(createdAt),
      GameId(gameId),
      UserId(userId),
      Platform(std::move(platform)),
      ExternalPlatformName(std::move(externalPlatformName)),
      Data(std::move(data)) {
  CheckRequired();
}

const Velmo::Client::ModelDescription<ExternalEventResponse>& ExternalEventResponse::Describe() {
  static const auto description =
      Velmo::Client::ModelDescription<ExternalEventResponse>("ExternalEventResponse")
          .Required("id", &ExternalEventResponse::Id)
          .Required("createdAt", &ExternalEventResponse::CreatedAt)
          .Required("gameId", &ExternalEventResponse::GameId)
          .Required("userId", &ExternalEventResponse::UserId)
          .Required("platform", &ExternalEventResponse::Platform)
          .Required("externalPlatformName", &ExternalEventResponse::ExternalPlatformName)
          .Required("data", &ExternalEventResponse::Data);
  return description;
}

}  // namespace Velmo::BExternalEventApi::Model
