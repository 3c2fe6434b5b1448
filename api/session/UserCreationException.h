#pragma once
#include <memory>
#include <stdexcept>
#include <string>

#include "api/identity/auth/UserRegistrationRequest.h"
#include "api/identity/auth/UserRegistrationWithoutAdIdsRequest.h"

namespace Velmo::Api::Session {

// A registration the server accepted without a usable user; carries the request that was sent
// (one of the two forms).
class UserCreationException : public std::runtime_error {
 public:
  using Request_t = BAuthServer::Model::UserRegistrationRequest;
  using RequestWithoutAdIds_t = BAuthServer::Model::UserRegistrationWithoutAdIdsRequest;

  UserCreationException(std::shared_ptr<const Request_t> request, const std::string& message);
  UserCreationException(std::shared_ptr<const RequestWithoutAdIds_t> request, const std::string& message);

  const std::shared_ptr<const Request_t>& Request() const { return request_; }
  const std::shared_ptr<const RequestWithoutAdIds_t>& RequestWithoutAdIds() const { return requestWithoutAdIds_; }

 private:
  std::shared_ptr<const Request_t> request_;
  std::shared_ptr<const RequestWithoutAdIds_t> requestWithoutAdIds_;
};

}  // namespace Velmo::Api::Session
