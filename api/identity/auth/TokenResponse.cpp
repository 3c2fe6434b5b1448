#include "api/identity/auth/TokenResponse.h"

namespace Velmo::BAuthServer::Model {

TokenResponse::TokenResponse(Velmo::Client::Text accessToken, Velmo::Client::Text refreshToken)
    : AccessToken(std::move(accessToken)), RefreshToken(std::move(refreshToken)) {}

const Velmo::Client::ModelDescription<TokenResponse>& TokenResponse::Describe() {
  static const auto description = Velmo::Client::ModelDescription<TokenResponse>("TokenResponse")
      .Optional("access_token", &TokenResponse::AccessToken, {.secret = true})
      .Optional("refresh_token", &TokenResponse::RefreshToken, {.secret = true});
  return description;
}

}  // namespace Velmo::BAuthServer::Model
