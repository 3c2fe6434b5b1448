#include "api/identity/auth/UserRegistrationWithoutAdIdsRequest.h"

namespace Velmo::BAuthServer::Model {

const Velmo::Client::EnumTable<UserRegistrationWithoutAdIdsRequest::PlatformEnum>& DescribeEnum(
    UserRegistrationWithoutAdIdsRequest::PlatformEnum) {
  using enum UserRegistrationWithoutAdIdsRequest::PlatformEnum;
  static const Velmo::Client::EnumTable<UserRegistrationWithoutAdIdsRequest::PlatformEnum> table(
      "PlatformEnum", {{IOS, "IOS"}, {ANDROID, "ANDROID"}});
  return table;
}

UserRegistrationWithoutAdIdsRequest::UserRegistrationWithoutAdIdsRequest(Velmo::Client::Text brand,
                                                                         Velmo::Client::Text model,
                                                                         Velmo::Client::Text osVersion,
                                                                         Velmo::Client::Text deviceId,
                                                                         std::optional<PlatformEnum> platform)
    : Brand(std::move(brand)),
      Model(std::move(model)),
      OsVersion(std::move(osVersion)),
      DeviceId(std::move(deviceId)),
      Platform(platform) {}

const Velmo::Client::ModelDescription<UserRegistrationWithoutAdIdsRequest>&
UserRegistrationWithoutAdIdsRequest::Describe() {
  static const auto description =
      Velmo::Client::ModelDescription<UserRegistrationWithoutAdIdsRequest>("UserRegistrationWithoutAdIdsRequest")
          .Optional("brand", &UserRegistrationWithoutAdIdsRequest::Brand)
          .Optional("model", &UserRegistrationWithoutAdIdsRequest::Model)
          .Optional("osVersion", &UserRegistrationWithoutAdIdsRequest::OsVersion)
          .Optional("deviceId", &UserRegistrationWithoutAdIdsRequest::DeviceId)
          .Optional("platform", &UserRegistrationWithoutAdIdsRequest::Platform);
  return description;
}

}  // namespace Velmo::BAuthServer::Model
