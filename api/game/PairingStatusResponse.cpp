#include "api/game/PairingStatusResponse.h"

namespace Velmo::BGameApi::Model {

PairingStatusResponse::PairingStatusResponse(bool paired,
                                             Velmo::Client::Text ownerName,
                                             Velmo::Client::Text deviceAlias,
                                             Velmo::Client::DateTime pairedAt,
                                             bool loggingEnabled)
    : Paired(paired),
      OwnerName(std::move(ownerName)),
      DeviceAlias(std::move(deviceAlias)),
      PairedAt(pairedAt),
      LoggingEnabled(loggingEnabled) {
  CheckRequired();
}

const Velmo::Client::ModelDescription<PairingStatusResponse>& PairingStatusResponse::Describe() {
  static const auto description = Velmo::Client::ModelDescription<PairingStatusResponse>("PairingStatusResponse")
      .Required("paired", &PairingStatusResponse::Paired)
      .Required("ownerName", &PairingStatusResponse::OwnerName)
      .Required("deviceAlias", &PairingStatusResponse::DeviceAlias)
      .Optional("pairedAt", &PairingStatusResponse::PairedAt)
      .Required("loggingEnabled", &PairingStatusResponse::LoggingEnabled);
  return description;
}

}  // namespace Velmo::BGameApi::Model
