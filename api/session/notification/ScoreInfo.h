#pragma once
#include <cstdint>

#include "api/client/model/ModelBase.h"

namespace Velmo::Api::Notification {

#define VELMO_NOTIFICATION_SCORE_INFO_MEMBERS(X) \
  X(std::int64_t, Score, "score", Optional)      \
  X(std::int32_t, Rank, "rank", Optional)        \
  X(Text, UserId, "userId", Optional)            \
  X(DateTime, CreatedAt, "createdAt", Optional)  \
  X(DateTime, UpdatedAt, "updatedAt", Optional)

// One player's score in a match; the times keep the offset they were written with.
class ScoreInfo : public Client::ModelBase<ScoreInfo> {
 public:
  VELMO_MODEL(ScoreInfo, VELMO_NOTIFICATION_SCORE_INFO_MEMBERS)
};

}  // namespace Velmo::Api::Notification
