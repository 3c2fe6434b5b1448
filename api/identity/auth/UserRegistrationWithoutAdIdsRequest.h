/*
 * Declares the smaller registration body through one member list, expanded both by the class and
 * by its source file.
 */
#pragma once
#include <optional>

#include "api/client/model/ModelBase.h"

namespace Velmo::BAuthServer::Model {

#define VELMO_AUTH_USER_REGISTRATION_WITHOUT_AD_IDS_REQUEST_MEMBERS(X) \
  X(Text, Brand, "brand", Optional)                                    \
  X(Text, Model, "model", Optional)                                    \
  X(Text, OsVersion, "osVersion", Optional)                            \
  X(Text, DeviceId, "deviceId", Optional)                              \
  X(std::optional<PlatformEnum>, Platform, "platform", Optional)

// Registers a device without any advertising identifier.
class UserRegistrationWithoutAdIdsRequest : public Velmo::Client::ModelBase<UserRegistrationWithoutAdIdsRequest> {
 public:
  // A type of its own, not interchangeable with UserRegistrationRequest::PlatformEnum although the
  // values match; it comes before VELMO_MODEL because the list names it.
  enum class PlatformEnum { IOS = 0, ANDROID = 1 };
  friend const Velmo::Client::EnumTable<PlatformEnum>& DescribeEnum(PlatformEnum);

  VELMO_MODEL(UserRegistrationWithoutAdIdsRequest, VELMO_AUTH_USER_REGISTRATION_WITHOUT_AD_IDS_REQUEST_MEMBERS)
};

}  // namespace Velmo::BAuthServer::Model
