#pragma once
#include "api/client/model/ModelBase.h"

namespace Velmo::Api::Session {

#define VELMO_REWARD_USER_SUMMARY_MEMBERS(X) \
  X(Uuid, Id, "id", Optional)                \
  X(Text, Username, "username", Optional)    \
  X(Text, Name, "name", Optional)

// The player behind a claim of a reward offer, as the reward-offer service shows it.
class UserSummary : public Velmo::Client::ModelBase<UserSummary> {
 public:
  VELMO_MODEL(UserSummary, VELMO_REWARD_USER_SUMMARY_MEMBERS)
};

}  // namespace Velmo::Api::Session
