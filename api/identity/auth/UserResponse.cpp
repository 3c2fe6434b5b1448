#include "api/identity/auth/UserResponse.h"

namespace Velmo::BAuthServer::Model {

const Velmo::Client::EnumTable<UserResponse::ResultEnum>& DescribeEnum(UserResponse::ResultEnum) {
  using enum UserResponse::ResultEnum;
  static const Velmo::Client::EnumTable<UserResponse::ResultEnum> table(
      "ResultEnum", {{CREATED, "CREATED"},
                     {EXISTING, "EXISTING"},
                     {ATTACHED, "ATTACHED"},
                     {ALREADYATTACHED, "ALREADY_ATTACHED"},
                     {CONFLICTSWITCHEDTOEXISTINGACCOUNT, "CONFLICT_SWITCHED_TO_EXISTING_ACCOUNT"},
                     {CONFLICTCREATEDNEWACCOUNT, "CONFLICT_CREATED_NEW_ACCOUNT"}});
  return table;
}

UserResponse::UserResponse(std::shared_ptr<Velmo::BAuthServer::Model::User> user,
                           std::shared_ptr<TokenResponse> token, std::optional<ResultEnum> result)
    : User(std::move(user)), Token(std::move(token)), Result(result) {}

const Velmo::Client::ModelDescription<UserResponse>& UserResponse::Describe() {
  static const auto description = Velmo::Client::ModelDescription<UserResponse>("UserResponse")
      .Optional("user", &UserResponse::User)
      .Optional("token", &UserResponse::Token)
      .Optional("result", &UserResponse::Result);
  return description;
}

}  // namespace Velmo::BAuthServer::Model
