/*
 * Gives the login providers their text forms and expands the request's definitions.
 */
#include "api/identity/auth/SocialLoginRequest.h"

namespace Velmo::BAuthServer::Model {

const Velmo::Client::EnumTable<SocialLoginRequest::ProviderEnum>& DescribeEnum(SocialLoginRequest::ProviderEnum) {
  using enum SocialLoginRequest::ProviderEnum;
  // Add a row here for each new provider; the enum alone gives it no text.
  static const Velmo::Client::EnumTable<SocialLoginRequest::ProviderEnum> table(
      "ProviderEnum", {{GOOGLE, "GOOGLE"}, {FACEBOOK, "FACEBOOK"}, {APPLE, "APPLE"}});
  return table;
}

VELMO_MODEL_DEFINITION(SocialLoginRequest, VELMO_AUTH_SOCIAL_LOGIN_REQUEST_MEMBERS)

}  // namespace Velmo::BAuthServer::Model
