#pragma once
#include <stdexcept>
#include <string>

#include "api/identity/auth/SocialLoginRequest.h"

namespace Velmo::Api::Session {

// The stored social login can no longer be used (its refresh token expired): the user must log
// in with the provider again. Never retried.
class SocialLoginStateException : public std::runtime_error {
 public:
  using Provider = BAuthServer::Model::SocialLoginRequest::ProviderEnum;

  SocialLoginStateException(Provider provider, const std::string& message);
  Provider GetProvider() const { return provider_; }

 private:
  Provider provider_;
};

}  // namespace Velmo::Api::Session
