#pragma once
#include "api/client/model/ModelBase.h"

namespace Velmo::BAuthServer::Model {

// The authorization server's record of a user.
class User : public Velmo::Client::ModelBase<User> {
 public:
  explicit User(Velmo::Client::Uuid id = {}, Velmo::Client::Text username = {}, Velmo::Client::Text deviceId = {},
                Velmo::Client::Text vendorAdId = {});

  Velmo::Client::Uuid Id;
  Velmo::Client::Text Username;
  Velmo::Client::Text DeviceId;
  Velmo::Client::Text VendorAdId;

  static const Velmo::Client::ModelDescription<User>& Describe();
};

}  // namespace Velmo::BAuthServer::Model
