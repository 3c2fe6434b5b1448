/*
 * Gives the registration request without advertising identifiers its own platform wire texts and
 * expands its model code.
 */
#include "api/identity/auth/UserRegistrationWithoutAdIdsRequest.h"

namespace Velmo::BAuthServer::Model {

const Velmo::Client::EnumTable<UserRegistrationWithoutAdIdsRequest::PlatformEnum>& DescribeEnum(
    UserRegistrationWithoutAdIdsRequest::PlatformEnum) {
  using enum UserRegistrationWithoutAdIdsRequest::PlatformEnum;
  // A local static, built once on the first call, so callers may keep the reference that is
  // returned.
  static const Velmo::Client::EnumTable<UserRegistrationWithoutAdIdsRequest::PlatformEnum> table(
      "PlatformEnum", {{IOS, "IOS"}, {ANDROID, "ANDROID"}});
  return table;
}

VELMO_MODEL_DEFINITION(UserRegistrationWithoutAdIdsRequest, VELMO_AUTH_USER_REGISTRATION_WITHOUT_AD_IDS_REQUEST_MEMBERS)

}  // namespace Velmo::BAuthServer::Model
