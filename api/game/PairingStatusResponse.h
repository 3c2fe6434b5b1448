#pragma once
#include "api/client/model/ModelBase.h"

namespace Velmo::BGameApi::Model {

// The answer to the pairing-status query.
class PairingStatusResponse : public Velmo::Client::ModelBase<PairingStatusResponse> {
 public:
  explicit PairingStatusResponse(bool paired = false,
                                 Velmo::Client::Text ownerName = {},
                                 Velmo::Client::Text deviceAlias = {},
                                 Velmo::Client::DateTime pairedAt = {},
                                 bool loggingEnabled = false);
  // Decoding starts from here: every member at its default, nothing checked.
  explicit PairingStatusResponse(Velmo::Client::DecodeKey) {}

  bool Paired{false};
  Velmo::Client::Text OwnerName;
  Velmo::Client::Text DeviceAlias;
  Velmo::Client::DateTime PairedAt;
  bool LoggingEnabled{false};

  static const Velmo::Client::ModelDescription<PairingStatusResponse>& Describe();
};

}  // namespace Velmo::BGameApi::Model
