#pragma once
#include <memory>

#include "api/client/model/ModelBase.h"
#include "api/competition/tournament/Match.h"
#include "api/session/notification/ScoreInfo.h"

namespace Velmo::Api::Notification {

#define VELMO_NOTIFICATION_SCORE_INFO_LIST_MEMBERS(X)                                 \
  X(Text, DeviceId, "deviceId", Optional)                                             \
  X(std::shared_ptr<::Velmo::BTournamentApi::Model::Match>, Match, "match", Optional) \
  X(List<ScoreInfo>, Scores, "scores", Optional)

// The scores of a match, with the tournament service's record of the match.
class ScoreInfoList : public Client::ModelBase<ScoreInfoList> {
 public:
  VELMO_MODEL(ScoreInfoList, VELMO_NOTIFICATION_SCORE_INFO_LIST_MEMBERS)
};

}  // namespace Velmo::Api::Notification
