#pragma once
#include <optional>

#include "api/client/model/ModelBase.h"

namespace Velmo::BAuthServer::Model {

// Registers a device together with its advertising identifiers.
class UserRegistrationRequest : public Velmo::Client::ModelBase<UserRegistrationRequest> {
 public:
  enum class PlatformEnum { IOS = 0, ANDROID = 1 };
  friend const Velmo::Client::EnumTable<PlatformEnum>& DescribeEnum(PlatformEnum);

  explicit UserRegistrationRequest(Velmo::Client::Text brand = {}, Velmo::Client::Text model = {},
                                   Velmo::Client::Text osVersion = {}, Velmo::Client::Text deviceId = {},
                                   Velmo::Client::Text vendorAdId = {},
                                   std::optional<PlatformEnum> platform = std::nullopt,
                                   Velmo::Client::Text idfv = {});

  Velmo::Client::Text Brand;
  Velmo::Client::Text Model;
  Velmo::Client::Text OsVersion;
  Velmo::Client::Text DeviceId;
  Velmo::Client::Text VendorAdId;
  std::optional<PlatformEnum> Platform;
  Velmo::Client::Text Idfv;

  static const Velmo::Client::ModelDescription<UserRegistrationRequest>& Describe();
};

}  // namespace Velmo::BAuthServer::Model
