#include "api/game/AdLogRequest.h"

namespace Velmo::BGameApi::Model {

AdLogRequest::AdLogRequest(Velmo::Client::Text type,
                           Velmo::Client::Text mediation,
                           Velmo::Client::Text adType,
                           Velmo::Client::Text adUnit,
                           Velmo::Client::Text network,
                           double revenue,
                           Velmo::Client::Text currency,
                           Velmo::Client::Text placement,
                           Velmo::Client::Text errorCode,
                           Velmo::Client::Text errorMessage,
                           std::int64_t latencyMs)
    : Type(std::move(type)),
      Mediation(std::move(mediation)),
      AdType(std::move(adType)),
      AdUnit(std::move(adUnit)),
      Network(std::move(network)),
      Revenue(revenue),
      Currency(std::move(currency)),
      Placement(std::move(placement)),
      ErrorCode(std::move(errorCode)),
      ErrorMessage(std::move(errorMessage)),
      LatencyMs(latencyMs) {
}

const Velmo::Client::ModelDescription<AdLogRequest>& AdLogRequest::Describe() {
  static const auto description = Velmo::Client::ModelDescription<AdLogRequest>("AdLogRequest")
      .Optional("type", &AdLogRequest::Type)
      .Optional("mediation", &AdLogRequest::Mediation)
      .Optional("adType", &AdLogRequest::AdType)
      .Optional("adUnit", &AdLogRequest::AdUnit)
      .Optional("network", &AdLogRequest::Network)
      .Optional("revenue", &AdLogRequest::Revenue)
      .Optional("currency", &AdLogRequest::Currency)
      .Optional("placement", &AdLogRequest::Placement)
      .Optional("errorCode", &AdLogRequest::ErrorCode)
      .Optional("errorMessage", &AdLogRequest::ErrorMessage)
      .Optional("latencyMs", &AdLogRequest::LatencyMs);
  return description;
}

}  // namespace Velmo::BGameApi::Model
