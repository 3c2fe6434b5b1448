/*
 * Defines the user-joined model's code from the member list in its header.
 */
#include "api/session/notification/UserJoinedInfo.h"

namespace Velmo::Api::Notification {

VELMO_MODEL_DEFINITION(UserJoinedInfo, VELMO_NOTIFICATION_USER_JOINED_INFO_MEMBERS)

}  // namespace Velmo::Api::Notification
