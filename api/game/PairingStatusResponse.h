/*
 * Carries the back end's pairing state for one device, with its fields listed once in a macro that
 * the class expands. Owner and alias are Required even when Paired is false; PairedAt alone may be
 * missing.
 */
#pragma once
#include "api/client/model/ModelBase.h"

namespace Velmo::BGameApi::Model {

#define VELMO_GAME_PAIRING_STATUS_RESPONSE_MEMBERS(X) \
  X(bool, Paired, "paired", Required)                 \
  X(Text, OwnerName, "ownerName", Required)           \
  X(Text, DeviceAlias, "deviceAlias", Required)       \
  X(DateTime, PairedAt, "pairedAt", Optional)         \
  X(bool, LoggingEnabled, "loggingEnabled", Required)

// The answer to the pairing-status query.
class PairingStatusResponse : public Velmo::Client::ModelBase<PairingStatusResponse> {
 public:
  VELMO_MODEL(PairingStatusResponse, VELMO_GAME_PAIRING_STATUS_RESPONSE_MEMBERS)
};

}  // namespace Velmo::BGameApi::Model
