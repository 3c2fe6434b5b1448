/*
 * Defines the score list model's code from the member list in its header.
 */
#include "api/session/notification/ScoreInfoList.h"

namespace Velmo::Api::Notification {

VELMO_MODEL_DEFINITION(ScoreInfoList, VELMO_NOTIFICATION_SCORE_INFO_LIST_MEMBERS)

}  // namespace Velmo::Api::Notification
