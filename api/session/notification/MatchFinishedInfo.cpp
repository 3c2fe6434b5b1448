/*
 * Defines the match-finished model's code from the member list in its header.
 */
#include "api/session/notification/MatchFinishedInfo.h"

namespace Velmo::Api::Notification {

VELMO_MODEL_DEFINITION(MatchFinishedInfo, VELMO_NOTIFICATION_MATCH_FINISHED_INFO_MEMBERS)

}  // namespace Velmo::Api::Notification
