#include "api/game/PairDeviceResponse.h"

namespace Velmo::BGameApi::Model {

PairDeviceResponse::PairDeviceResponse(Velmo::Client::Text outcome,
                                       Velmo::Client::Text ownerName,
                                       Velmo::Client::Text deviceAlias,
                                       Velmo::Client::DateTime pairedAt,
                                       bool loggingEnabled)
    : Outcome(std::move(outcome)),
      OwnerName(std::move(ownerName)),
      DeviceAlias(std::move(deviceAlias)),
      PairedAt(pairedAt),
      LoggingEnabled(loggingEnabled) {
  CheckRequired();
}

const Velmo::Client::ModelDescription<PairDeviceResponse>& PairDeviceResponse::Describe() {
  static const auto description = Velmo::Client::ModelDescription<PairDeviceResponse>("PairDeviceResponse")
      .Required("outcome", &PairDeviceResponse::Outcome)
      .Required("ownerName", &PairDeviceResponse::OwnerName)
      .Required("deviceAlias", &PairDeviceResponse::DeviceAlias)
      .Optional("pairedAt", &PairDeviceResponse::PairedAt)
      .Required("loggingEnabled", &PairDeviceResponse::LoggingEnabled);
  return description;
}

}  // namespace Velmo::BGameApi::Model
