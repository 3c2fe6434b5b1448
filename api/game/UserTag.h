#pragma once
#include "api/client/model/ModelBase.h"

namespace Velmo::BGameApi::Model {

#define VELMO_GAME_USER_TAG_MEMBERS(X) \
  X(Uuid, Id, "id", Optional)          \
  X(Text, Tag, "tag", Required)        \
  X(Text, Company, "company", Required)

// The user's tag and company as the back end assigns them.
class UserTag : public Velmo::Client::ModelBase<UserTag> {
 public:
  VELMO_MODEL(UserTag, VELMO_GAME_USER_TAG_MEMBERS)
};

}  // namespace Velmo::BGameApi::Model
