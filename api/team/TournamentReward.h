/*
 * Declares a reward as five required fields, written once as a macro list that the class and its
 * definitions both expand.
 */
#pragma once

#include "api/client/model/ModelBase.h"

namespace Velmo::BGameApi::Model {

// Each row gives type, member name, quoted key and presence rule.
#define VELMO_GAME_TOURNAMENT_REWARD_MEMBERS(X)   \
  X(Uuid, RewardId, "rewardId", Required)         \
  X(Uuid, TournamentId, "tournamentId", Required) \
  X(Uuid, TeamId, "teamId", Required)             \
  X(Uuid, MatchId, "matchId", Required)           \
  X(RewardTypeEnum, RewardType, "rewardType", Required)

// A team-tournament reward that the calling member may claim by its reward id.
class TournamentReward : public Velmo::Client::ModelBase<TournamentReward> {
 public:
  // A new kind also needs a row in the table that DescribeEnum returns.
  enum class RewardTypeEnum {
    BATTLENORMALTEAMREWARD = 0,
    BATTLEHARDTEAMREWARD = 1,
    BATTLESUPERHARDTEAMREWARD = 2,
    BATTLENORMALTOPCONTRIBUTOR = 3,
    BATTLEHARDTOPCONTRIBUTOR = 4,
    BATTLESUPERHARDTOPCONTRIBUTOR = 5,
    TREASUREMILESTONE1 = 6,
    TREASUREMILESTONE2 = 7,
    TREASUREMILESTONE3 = 8,
    TREASUREEXTRACONTRIBUTION = 9
  };
  // Friendship lets argument-dependent lookup find this function from the enum type.
  friend const Velmo::Client::EnumTable<RewardTypeEnum>& DescribeEnum(RewardTypeEnum);

  VELMO_MODEL(TournamentReward, VELMO_GAME_TOURNAMENT_REWARD_MEMBERS)
};

}  // namespace Velmo::BGameApi::Model
