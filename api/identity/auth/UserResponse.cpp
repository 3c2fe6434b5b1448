/*
 * Maps the registration outcomes to their wire texts and expands the response's model code.
 */
#include "api/identity/auth/UserResponse.h"

namespace Velmo::BAuthServer::Model {

const Velmo::Client::EnumTable<UserResponse::ResultEnum>& DescribeEnum(UserResponse::ResultEnum) {
  using enum UserResponse::ResultEnum;
  // The texts can't be derived from the enumerators: ALREADYATTACHED and both CONFLICT names lack
  // the underscores of the wire form, so a new outcome needs its pair here.
  static const Velmo::Client::EnumTable<UserResponse::ResultEnum> table(
      "ResultEnum", {{CREATED, "CREATED"},
                     {EXISTING, "EXISTING"},
                     {ATTACHED, "ATTACHED"},
                     {ALREADYATTACHED, "ALREADY_ATTACHED"},
                     {CONFLICTSWITCHEDTOEXISTINGACCOUNT, "CONFLICT_SWITCHED_TO_EXISTING_ACCOUNT"},
                     {CONFLICTCREATEDNEWACCOUNT, "CONFLICT_CREATED_NEW_ACCOUNT"}});
  return table;
}

VELMO_MODEL_DEFINITION(UserResponse, VELMO_AUTH_USER_RESPONSE_MEMBERS)

}  // namespace Velmo::BAuthServer::Model
