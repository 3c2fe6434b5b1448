#pragma once
#include "api/client/model/ModelBase.h"

namespace Velmo::BAuthServer::Model {

// An access token with the refresh token that renews it. Both are masked in the text form.
class TokenResponse : public Velmo::Client::ModelBase<TokenResponse> {
 public:
  explicit TokenResponse(Velmo::Client::Text accessToken = {}, Velmo::Client::Text refreshToken = {});

  Velmo::Client::Text AccessToken;
  Velmo::Client::Text RefreshToken;

  static const Velmo::Client::ModelDescription<TokenResponse>& Describe();
};

}  // namespace Velmo::BAuthServer::Model
