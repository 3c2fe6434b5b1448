#pragma once
#include "api/client/model/ModelBase.h"

namespace Velmo::BAuthServer::Model {

#define VELMO_AUTH_TOKEN_RESPONSE_MEMBERS(X)                       \
  X(Text, AccessToken, "access_token", Optional, .secret = true)   \
  X(Text, RefreshToken, "refresh_token", Optional, .secret = true)

// An access token with the refresh token that renews it. Both are masked in the text form.
class TokenResponse : public Velmo::Client::ModelBase<TokenResponse> {
 public:
  VELMO_MODEL(TokenResponse, VELMO_AUTH_TOKEN_RESPONSE_MEMBERS)
};

}  // namespace Velmo::BAuthServer::Model
