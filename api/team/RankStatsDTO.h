/*
 * Declares one week's rank figures as a model whose goals are a list of nested GoalSnapshot
 * records; TeamRankInfoDTO holds one such record for each of its two weeks.
 */
#pragma once
#include <cstdint>

#include "api/client/model/ModelBase.h"
#include "api/team/GoalSnapshot.h"

namespace Velmo::BGameApi::Model {

#define VELMO_GAME_RANK_STATS_DTO_MEMBERS(X)          \
  X(Text, WeekKey, "weekKey", Required)               \
  X(std::int32_t, TotalStars, "totalStars", Required) \
  X(List<GoalSnapshot>, Goals, "goals", Required)

// A team's rank figures for one week.
class RankStatsDTO : public Velmo::Client::ModelBase<RankStatsDTO> {
 public:
  VELMO_MODEL(RankStatsDTO, VELMO_GAME_RANK_STATS_DTO_MEMBERS)
};

}  // namespace Velmo::BGameApi::Model
