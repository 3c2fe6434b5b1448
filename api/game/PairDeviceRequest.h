#pragma once
#include "api/client/model/ModelBase.h"

namespace Velmo::BGameApi::Model {

// Pairs the device with a QA tester's account by a code.
class PairDeviceRequest : public Velmo::Client::ModelBase<PairDeviceRequest> {
 public:
  explicit PairDeviceRequest(Velmo::Client::Text code = {},
                             Velmo::Client::Text deviceId = {},
                             Velmo::Client::Text deviceAlias = {},
                             Velmo::Client::Text brand = {},
                             Velmo::Client::Text model = {},
                             Velmo::Client::Text platform = {},
                             Velmo::Client::Text osVersion = {});
  // Decoding starts from here: every member at its default, nothing checked.
  explicit PairDeviceRequest(Velmo::Client::DecodeKey) {}

  Velmo::Client::Text Code;
  Velmo::Client::Text DeviceId;
  Velmo::Client::Text DeviceAlias;
  Velmo::Client::Text Brand;
  Velmo::Client::Text Model;
  Velmo::Client::Text Platform;
  Velmo::Client::Text OsVersion;

  static const Velmo::Client::ModelDescription<PairDeviceRequest>& Describe();
};

}  // namespace Velmo::BGameApi::Model
