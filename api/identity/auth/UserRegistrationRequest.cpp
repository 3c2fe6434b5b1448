#include "api/identity/auth/UserRegistrationRequest.h"

namespace Velmo::BAuthServer::Model {

const Velmo::Client::EnumTable<UserRegistrationRequest::PlatformEnum>& DescribeEnum(
    UserRegistrationRequest::PlatformEnum) {
  using enum UserRegistrationRequest::PlatformEnum;
  static const Velmo::Client::EnumTable<UserRegistrationRequest::PlatformEnum> table(
      "PlatformEnum", {{IOS, "IOS"}, {ANDROID, "ANDROID"}});
  return table;
}

UserRegistrationRequest::UserRegistrationRequest(Velmo::Client::Text brand, Velmo::Client::Text model,
                                                 Velmo::Client::Text osVersion, Velmo::Client::Text deviceId,
                                                 Velmo::Client::Text vendorAdId, std::optional<PlatformEnum> platform,
                                                 Velmo::Client::Text idfv)
    : Brand(std::move(brand)),
      Model(std::move(model)),
      OsVersion(std::move(osVersion)),
      DeviceId(std::move(deviceId)),
      VendorAdId(std::move(vendorAdId)),
      Platform(platform),
      Idfv(std::move(idfv)) {}

const Velmo::Client::ModelDescription<UserRegistrationRequest>& UserRegistrationRequest::Describe() {
  static const auto description =
      Velmo::Client::ModelDescription<UserRegistrationRequest>("UserRegistrationRequest")
          .Optional("brand", &UserRegistrationRequest::Brand)
          .Optional("model", &UserRegistrationRequest::Model)
          .Optional("osVersion", &UserRegistrationRequest::OsVersion)
          .Optional("deviceId", &UserRegistrationRequest::DeviceId)
          .Optional("vendorAdId", &UserRegistrationRequest::VendorAdId)
          .Optional("platform", &UserRegistrationRequest::Platform)
          .Optional("idfv", &UserRegistrationRequest::Idfv);
  return description;
}

}  // namespace Velmo::BAuthServer::Model
