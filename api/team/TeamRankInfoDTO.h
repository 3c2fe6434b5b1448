#pragma once
#include <memory>

#include "api/client/model/ModelBase.h"
#include "api/team/RankStatsDTO.h"

namespace Velmo::BGameApi::Model {

#define VELMO_GAME_TEAM_RANK_INFO_DTO_MEMBERS(X)                         \
  X(std::shared_ptr<RankStatsDTO>, CurrentWeek, "currentWeek", Required) \
  X(std::shared_ptr<RankStatsDTO>, LastWeek, "lastWeek", Optional)       \
  X(bool, CanClaimLastWeek, "canClaimLastWeek", Required)

// A team's rank standing for this week and, when there is one, the last.
class TeamRankInfoDTO : public Velmo::Client::ModelBase<TeamRankInfoDTO> {
 public:
  VELMO_MODEL(TeamRankInfoDTO, VELMO_GAME_TEAM_RANK_INFO_DTO_MEMBERS)
};

}  // namespace Velmo::BGameApi::Model
