/*
 * Declares a user record through one member list, which the class and its source file both expand,
 * so a field is added or renamed in the list alone.
 */
#pragma once
#include "api/client/model/ModelBase.h"

namespace Velmo::BAuthServer::Model {

#define VELMO_AUTH_USER_MEMBERS(X)            \
  X(Uuid, Id, "id", Optional)                 \
  X(Text, Username, "username", Optional)     \
  X(Text, DeviceId, "deviceId", Optional)     \
  X(Text, VendorAdId, "vendorAdId", Optional)

// The authorization server's record of a user.
class User : public Velmo::Client::ModelBase<User> {
 public:
  VELMO_MODEL(User, VELMO_AUTH_USER_MEMBERS)
};

}  // namespace Velmo::BAuthServer::Model
