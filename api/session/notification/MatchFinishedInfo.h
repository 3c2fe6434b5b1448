/*
 * Carries the id of a match and its status, both marked Optional. The status goes by the number
 * table of MatchStatus, where FINISHED is 2.
 */
#pragma once
#include "api/client/model/ModelBase.h"
#include "api/session/notification/MatchStatus.h"

namespace Velmo::Api::Notification {

#define VELMO_NOTIFICATION_MATCH_FINISHED_INFO_MEMBERS(X) \
  X(Text, MatchId, "matchId", Optional)                   \
  X(::Velmo::Api::Notification::MatchStatus, Status, "status", Optional)

// A match ended.
class MatchFinishedInfo : public Client::ModelBase<MatchFinishedInfo> {
 public:
  VELMO_MODEL(MatchFinishedInfo, VELMO_NOTIFICATION_MATCH_FINISHED_INFO_MEMBERS)
};

}  // namespace Velmo::Api::Notification
