#pragma once
#include <memory>
#include <optional>

#include "api/client/model/ModelBase.h"
#include "api/identity/auth/TokenResponse.h"
#include "api/identity/auth/User.h"

namespace Velmo::BAuthServer::Model {

#define VELMO_AUTH_USER_RESPONSE_MEMBERS(X)                                   \
  X(std::shared_ptr<Velmo::BAuthServer::Model::User>, User, "user", Optional) \
  X(std::shared_ptr<TokenResponse>, Token, "token", Optional)                 \
  X(std::optional<ResultEnum>, Result, "result", Optional)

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

  VELMO_MODEL(UserResponse, VELMO_AUTH_USER_RESPONSE_MEMBERS)
};

}  // namespace Velmo::BAuthServer::Model
