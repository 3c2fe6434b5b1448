/*
 * Defines the weekly goal model and the table that names its kinds.
 */
#include "api/team/GoalSnapshot.h"

namespace Velmo::BGameApi::Model {

const Velmo::Client::EnumTable<GoalSnapshot::TypeEnum>& DescribeEnum(GoalSnapshot::TypeEnum) {
  using enum GoalSnapshot::TypeEnum;
  // The enumerators drop the underscores of the names, so each pair is spelled out: WEEKLYHELPS
  // stands for "WEEKLY_HELPS".
  static const Velmo::Client::EnumTable<GoalSnapshot::TypeEnum> table(
      "TypeEnum", {{WEEKLYMEMBERCOUNT, "WEEKLY_MEMBER_COUNT"},
                   {WEEKLYHELPS, "WEEKLY_HELPS"},
                   {WEEKLYLEVELS, "WEEKLY_LEVELS"},
                   {WEEKLYTEAMADVENTURE, "WEEKLY_TEAM_ADVENTURE"},
                   {WEEKLYBATTLETOPRANK, "WEEKLY_BATTLE_TOP_RANK"}});
  return table;
}

VELMO_MODEL_DEFINITION(GoalSnapshot, VELMO_GAME_GOAL_SNAPSHOT_MEMBERS)

}  // namespace Velmo::BGameApi::Model
