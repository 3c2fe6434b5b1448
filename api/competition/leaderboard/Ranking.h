#pragma once
#include <cstdint>
#include <memory>

#include "api/client/model/ModelBase.h"
#include "api/competition/leaderboard/Profile.h"

namespace Velmo::BLeaderboardApi::Model {

#define VELMO_LEADERBOARD_RANKING_MEMBERS(X) \
  X(std::int32_t, Rank, "rank", Required)    \
  X(std::int64_t, Value, "value", Required)  \
  X(std::shared_ptr<Velmo::BLeaderboardApi::Model::Profile>, Profile, "profile", Required)

// One row of a board: the position, the score value and the player.
class Ranking : public Velmo::Client::ModelBase<Ranking> {
 public:
  VELMO_MODEL(Ranking, VELMO_LEADERBOARD_RANKING_MEMBERS)
};

}  // namespace Velmo::BLeaderboardApi::Model
