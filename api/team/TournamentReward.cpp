/*
 * Supplies the out-of-line half of the reward model: a table pairing each reward kind with its
 * text name, and the member definitions expanded from the header's list.
 */
#include "api/team/TournamentReward.h"

namespace Velmo::BGameApi::Model {

// The argument's value is ignored; its type alone picks this overload.
const Velmo::Client::EnumTable<TournamentReward::RewardTypeEnum>& DescribeEnum(TournamentReward::RewardTypeEnum) {
  using enum TournamentReward::RewardTypeEnum;
  // Built once, on the first call, so the returned reference stays valid for later callers.
  static const Velmo::Client::EnumTable<TournamentReward::RewardTypeEnum> table(
      "RewardTypeEnum", {{BATTLENORMALTEAMREWARD, "BATTLE_NORMAL_TEAM_REWARD"},
                         {BATTLEHARDTEAMREWARD, "BATTLE_HARD_TEAM_REWARD"},
                         {BATTLESUPERHARDTEAMREWARD, "BATTLE_SUPER_HARD_TEAM_REWARD"},
                         {BATTLENORMALTOPCONTRIBUTOR, "BATTLE_NORMAL_TOP_CONTRIBUTOR"},
                         {BATTLEHARDTOPCONTRIBUTOR, "BATTLE_HARD_TOP_CONTRIBUTOR"},
                         {BATTLESUPERHARDTOPCONTRIBUTOR, "BATTLE_SUPER_HARD_TOP_CONTRIBUTOR"},
                         {TREASUREMILESTONE1, "TREASURE_MILESTONE_1"},
                         {TREASUREMILESTONE2, "TREASURE_MILESTONE_2"},
                         {TREASUREMILESTONE3, "TREASURE_MILESTONE_3"},
                         {TREASUREEXTRACONTRIBUTION, "TREASURE_EXTRA_CONTRIBUTION"}});
  return table;
}

// Expands the same list as the class declaration, which keeps both in step.
VELMO_MODEL_DEFINITION(TournamentReward, VELMO_GAME_TOURNAMENT_REWARD_MEMBERS)

}  // namespace Velmo::BGameApi::Model
