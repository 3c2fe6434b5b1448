#pragma once
#include <optional>

#include "api/client/model/ModelBase.h"

namespace Velmo::BAuthServer::Model {

// The provider's token is masked in the text form.
#define VELMO_AUTH_SOCIAL_LOGIN_REQUEST_MEMBERS(X)               \
  X(std::optional<ProviderEnum>, Provider, "provider", Optional) \
  X(Text, Token, "token", Optional, .secret = true)

// A social provider's token, to link the current user to that provider's account or to ask
// whether such a link exists.
class SocialLoginRequest : public Velmo::Client::ModelBase<SocialLoginRequest> {
 public:
  enum class ProviderEnum { GOOGLE = 0, FACEBOOK = 1, APPLE = 2 };
  friend const Velmo::Client::EnumTable<ProviderEnum>& DescribeEnum(ProviderEnum);

  VELMO_MODEL(SocialLoginRequest, VELMO_AUTH_SOCIAL_LOGIN_REQUEST_MEMBERS)
};

}  // namespace Velmo::BAuthServer::Model
