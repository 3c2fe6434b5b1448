/*
 * Declares the body of a device registration through one member list, expanded both by the class
 * and by its source file.
 */
#pragma once
#include <optional>

#include "api/client/model/ModelBase.h"

namespace Velmo::BAuthServer::Model {

#define VELMO_AUTH_USER_REGISTRATION_REQUEST_MEMBERS(X)          \
  X(Text, Brand, "brand", Optional)                              \
  X(Text, Model, "model", Optional)                              \
  X(Text, OsVersion, "osVersion", Optional)                      \
  X(Text, DeviceId, "deviceId", Optional)                        \
  X(Text, VendorAdId, "vendorAdId", Optional)                    \
  X(std::optional<PlatformEnum>, Platform, "platform", Optional) \
  X(Text, Idfv, "idfv", Optional)

// Registers a device together with its advertising identifiers.
class UserRegistrationRequest : public Velmo::Client::ModelBase<UserRegistrationRequest> {
 public:
  // Has to stand ahead of VELMO_MODEL, whose member list uses PlatformEnum as a type.
  enum class PlatformEnum { IOS = 0, ANDROID = 1 };
  // The parameter's type alone picks the overload; its value is not read.
  friend const Velmo::Client::EnumTable<PlatformEnum>& DescribeEnum(PlatformEnum);

  VELMO_MODEL(UserRegistrationRequest, VELMO_AUTH_USER_REGISTRATION_REQUEST_MEMBERS)
};

}  // namespace Velmo::BAuthServer::Model
