#include "api/identity/auth/User.h"

namespace Velmo::BAuthServer::Model {

User::User(Velmo::Client::Uuid id, Velmo::Client::Text username, Velmo::Client::Text deviceId,
           Velmo::Client::Text vendorAdId)
    : Id(id), Username(std::move(username)), DeviceId(std::move(deviceId)), VendorAdId(std::move(vendorAdId)) {}

const Velmo::Client::ModelDescription<User>& User::Describe() {
  static const auto description = Velmo::Client::ModelDescription<User>("User")
      .Optional("id", &User::Id)
      .Optional("username", &User::Username)
      .Optional("deviceId", &User::DeviceId)
      .Optional("vendorAdId", &User::VendorAdId);
  return description;
}

}  // namespace Velmo::BAuthServer::Model
