#pragma once
#include <memory>
#include <optional>

#include "api/client/model/ModelBase.h"
#include "api/identity/auth/TokenResponse.h"
#include "api/identity/auth/User.h"

namespace Velmo::BAuthServer::Model {

// The outcome of a registration or a social link: the user, its token pair and how the server
// resolved the request.
class UserResponse : public Velmo::Client::ModelBase<UserResponse> {
 public:
  enum class ResultEnum {
    CREATED = 0,
    EXISTING = 1,
    ATTACHED = 2,
    ALREADYATTACHED = 3,
    CONFLICTSWITCHEDTOEXISTINGACCOUNT = 4,
    CONFLICTCREATEDNEWACCOUNT = 5,
  };
  friend const Velmo::Client::EnumTable<ResultEnum>& DescribeEnum(ResultEnum);

  explicit UserResponse(std::shared_ptr<Velmo::BAuthServer::Model::User> user = nullptr,
                        std::shared_ptr<TokenResponse> token = nullptr,
                        std::optional<ResultEnum> result = std::nullopt);

  std::shared_ptr<Velmo::BAuthServer::Model::User> User;
  std::shared_ptr<TokenResponse> Token;
  std::optional<ResultEnum> Result;

  static const Velmo::Client::ModelDescription<UserResponse>& Describe();
};

}  // namespace Velmo::BAuthServer::Model
