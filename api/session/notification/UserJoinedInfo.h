/*
 * Names the user who joined, the match and its tournament, together with the match's status.
 */
#pragma once
#include "api/client/model/ModelBase.h"
#include "api/session/notification/MatchStatus.h"

namespace Velmo::Api::Notification {

// The status type is written with its full namespace because the member has the same name and
// would otherwise hide the enum inside the class.
#define VELMO_NOTIFICATION_USER_JOINED_INFO_MEMBERS(X)                             \
  X(Text, TournamentName, "tournamentName", Optional)                              \
  X(Text, MatchId, "matchId", Optional)                                            \
  X(::Velmo::Api::Notification::MatchStatus, MatchStatus, "matchStatus", Optional) \
  X(Text, UserId, "userId", Optional)

// A player joined a match.
class UserJoinedInfo : public Client::ModelBase<UserJoinedInfo> {
 public:
  VELMO_MODEL(UserJoinedInfo, VELMO_NOTIFICATION_USER_JOINED_INFO_MEMBERS)
};

}  // namespace Velmo::Api::Notification
