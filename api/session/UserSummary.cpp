/*
 * Hands the header's member list to the model macro; fields are changed there.
 */
#include "api/session/UserSummary.h"

namespace Velmo::Api::Session {

VELMO_MODEL_DEFINITION(UserSummary, VELMO_REWARD_USER_SUMMARY_MEMBERS)

}  // namespace Velmo::Api::Session
