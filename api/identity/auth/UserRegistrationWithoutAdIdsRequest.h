#pragma once
#include <optional>

#include "api/client/model/ModelBase.h"

namespace Velmo::BAuthServer::Model {

// Registers a device without any advertising identifier.
class UserRegistrationWithoutAdIdsRequest : public Velmo::Client::ModelBase<UserRegistrationWithoutAdIdsRequest> {
 public:
  enum class PlatformEnum { IOS = 0, ANDROID = 1 };
  friend const Velmo::Client::EnumTable<PlatformEnum>& DescribeEnum(PlatformEnum);

  explicit UserRegistrationWithoutAdIdsRequest(Velmo::Client::Text brand = {}, Velmo::Client::Text model = {},
                                               Velmo::Client::Text osVersion = {},
                                               Velmo::Client::Text deviceId = {},
                                               std::optional<PlatformEnum> platform = std::nullopt);

  Velmo::Client::Text Brand;
  Velmo::Client::Text Model;
  Velmo::Client::Text OsVersion;
  Velmo::Client::Text DeviceId;
  std::optional<PlatformEnum> Platform;

  static const Velmo::Client::ModelDescription<UserRegistrationWithoutAdIdsRequest>& Describe();
};

}  // namespace Velmo::BAuthServer::Model
