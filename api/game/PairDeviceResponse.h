/*
 * Models the pairing result, with the outcome as plain text rather than an enum.
 */
#pragma once
#include "api/client/model/ModelBase.h"

namespace Velmo::BGameApi::Model {

// "pairedAt" is the only Optional member, so check that it is present before using the time.
#define VELMO_GAME_PAIR_DEVICE_RESPONSE_MEMBERS(X)    \
  X(Text, Outcome, "outcome", Required)               \
  X(Text, OwnerName, "ownerName", Required)           \
  X(Text, DeviceAlias, "deviceAlias", Required)       \
  X(DateTime, PairedAt, "pairedAt", Optional)         \
  X(bool, LoggingEnabled, "loggingEnabled", Required)

// The answer to pairing.
class PairDeviceResponse : public Velmo::Client::ModelBase<PairDeviceResponse> {
 public:
  VELMO_MODEL(PairDeviceResponse, VELMO_GAME_PAIR_DEVICE_RESPONSE_MEMBERS)
};

}  // namespace Velmo::BGameApi::Model
