#pragma once
#include "api/client/model/ModelBase.h"

namespace Velmo::BGameApi::Model {

// The answer to pairing.
class PairDeviceResponse : public Velmo::Client::ModelBase<PairDeviceResponse> {
 public:
  explicit PairDeviceResponse(Velmo::Client::Text outcome = {},
                              Velmo::Client::Text ownerName = {},
                              Velmo::Client::Text deviceAlias = {},
                              Velmo::Client::DateTime pairedAt = {},
                              bool loggingEnabled = false);
  // Decoding starts from here: every member at its default, nothing checked.
  explicit PairDeviceResponse(Velmo::Client::DecodeKey) {}

  Velmo::Client::Text Outcome;
  Velmo::Client::Text OwnerName;
  Velmo::Client::Text DeviceAlias;
  Velmo::Client::DateTime PairedAt;
  bool LoggingEnabled{false};

  static const Velmo::Client::ModelDescription<PairDeviceResponse>& Describe();
};

}  // namespace Velmo::BGameApi::Model
