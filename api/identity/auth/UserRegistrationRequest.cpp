/*
 * Gives the registration request its platform wire texts and expands its model code.
 */
#include "api/identity/auth/UserRegistrationRequest.h"

namespace Velmo::BAuthServer::Model {

const Velmo::Client::EnumTable<UserRegistrationRequest::PlatformEnum>& DescribeEnum(
    UserRegistrationRequest::PlatformEnum) {
  using enum UserRegistrationRequest::PlatformEnum;
  // Built on the first call and kept until the program ends, so the returned reference stays
  // valid.
  static const Velmo::Client::EnumTable<UserRegistrationRequest::PlatformEnum> table(
      "PlatformEnum", {{IOS, "IOS"}, {ANDROID, "ANDROID"}});
  return table;
}

VELMO_MODEL_DEFINITION(UserRegistrationRequest, VELMO_AUTH_USER_REGISTRATION_REQUEST_MEMBERS)

}  // namespace Velmo::BAuthServer::Model
