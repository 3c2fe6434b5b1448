/*
 * Defines the score model's code from the member list in its header.
 */
#include "api/session/notification/ScoreInfo.h"

namespace Velmo::Api::Notification {

VELMO_MODEL_DEFINITION(ScoreInfo, VELMO_NOTIFICATION_SCORE_INFO_MEMBERS)

}  // namespace Velmo::Api::Notification
