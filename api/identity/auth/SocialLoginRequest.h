#pragma once
#include <optional>

#include "api/client/model/ModelBase.h"

namespace Velmo::BAuthServer::Model {

// A social provider's token, to link the current user to that provider's account or to ask
// whether such a link exists.
class SocialLoginRequest : public Velmo::Client::ModelBase<SocialLoginRequest> {
 public:
  enum class ProviderEnum { GOOGLE = 0, FACEBOOK = 1, APPLE = 2 };
  friend const Velmo::Client::EnumTable<ProviderEnum>& DescribeEnum(ProviderEnum);

  explicit SocialLoginRequest(std::optional<ProviderEnum> provider = std::nullopt, Velmo::Client::Text token = {});

  std::optional<ProviderEnum> Provider;
  // The provider's token: masked in the text form.
  Velmo::Client::Text Token;

  static const Velmo::Client::ModelDescription<SocialLoginRequest>& Describe();
};

}  // namespace Velmo::BAuthServer::Model
