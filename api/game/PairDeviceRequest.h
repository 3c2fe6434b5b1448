/*
 * Models the pairing call's input as seven required texts: the code, then what describes the
 * device.
 */
#pragma once
#include "api/client/model/ModelBase.h"

namespace Velmo::BGameApi::Model {

// "platform" is plain Text, not an enum as in the version models, so no name table constrains its
// spelling.
#define VELMO_GAME_PAIR_DEVICE_REQUEST_MEMBERS(X) \
  X(Text, Code, "code", Required)                 \
  X(Text, DeviceId, "deviceId", Required)         \
  X(Text, DeviceAlias, "deviceAlias", Required)   \
  X(Text, Brand, "brand", Required)               \
  X(Text, Model, "model", Required)               \
  X(Text, Platform, "platform", Required)         \
  X(Text, OsVersion, "osVersion", Required)

// Pairs the device with a QA tester's account by a code.
class PairDeviceRequest : public Velmo::Client::ModelBase<PairDeviceRequest> {
 public:
  VELMO_MODEL(PairDeviceRequest, VELMO_GAME_PAIR_DEVICE_REQUEST_MEMBERS)
};

}  // namespace Velmo::BGameApi::Model
