#include "api/game/PairDeviceRequest.h"

namespace Velmo::BGameApi::Model {

PairDeviceRequest::PairDeviceRequest(Velmo::Client::Text code,
                                     Velmo::Client::Text deviceId,
                                     Velmo::Client::Text deviceAlias,
                                     Velmo::Client::Text brand,
                                     Velmo::Client::Text model,
                                     Velmo::Client::Text platform,
                                     Velmo::Client::Text osVersion)
    : Code(std::move(code)),
      DeviceId(std::move(deviceId)),
      DeviceAlias(std::move(deviceAlias)),
      Brand(std::move(brand)),
      Model(std::move(model)),
      Platform(std::move(platform)),
      OsVersion(std::move(osVersion)) {
  CheckRequired();
}

const Velmo::Client::ModelDescription<PairDeviceRequest>& PairDeviceRequest::Describe() {
  static const auto description = Velmo::Client::ModelDescription<PairDeviceRequest>("PairDeviceRequest")
      .Required("code", &PairDeviceRequest::Code)
      .Required("deviceId", &PairDeviceRequest::DeviceId)
      .Required("deviceAlias", &PairDeviceRequest::DeviceAlias)
      .Required("brand", &PairDeviceRequest::Brand)
      .Required("model", &PairDeviceRequest::Model)
      .Required("platform", &PairDeviceRequest::Platform)
      .Required("osVersion", &PairDeviceRequest::OsVersion);
  return description;
}

}  // namespace Velmo::BGameApi::Model
