#include "api/identity/auth/SocialLoginRequest.h"

namespace Velmo::BAuthServer::Model {

const Velmo::Client::EnumTable<SocialLoginRequest::ProviderEnum>& DescribeEnum(SocialLoginRequest::ProviderEnum) {
  using enum SocialLoginRequest::ProviderEnum;
  static const Velmo::Client::EnumTable<SocialLoginRequest::ProviderEnum> table(
      "ProviderEnum", {{GOOGLE, "GOOGLE"}, {FACEBOOK, "FACEBOOK"}, {APPLE, "APPLE"}});
  return table;
}

SocialLoginRequest::SocialLoginRequest(std::optional<ProviderEnum> provider, Velmo::Client::Text token)
    : Provider(provider), Token(std::move(token)) {}

const Velmo::Client::ModelDescription<SocialLoginRequest>& SocialLoginRequest::Describe() {
  static const auto description = Velmo::Client::ModelDescription<SocialLoginRequest>("SocialLoginRequest")
      .Optional("provider", &SocialLoginRequest::Provider)
      .Optional("token", &SocialLoginRequest::Token, {.secret = true});
  return description;
}

}  // namespace Velmo::BAuthServer::Model
