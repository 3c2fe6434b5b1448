/*
 * Maps the eight enums of a team tournament to their wire texts and defines the model from the
 * header's member list. Each DescribeEnum overload is chosen by its argument's type alone and
 * hands out a table built once, on its first call. Region and event days are numbered from a start
 * value; the others pair each member with its text.
 */
#include "api/team/Tournament.h"

namespace Velmo::BGameApi::Model {

const Velmo::Client::EnumTable<Tournament::TypeEnum>& DescribeEnum(Tournament::TypeEnum) {
  using enum Tournament::TypeEnum;
  static const Velmo::Client::EnumTable<Tournament::TypeEnum> table("TypeEnum",
                                                                    {{BATTLE, "BATTLE"}, {TREASURE, "TREASURE"}});
  return table;
}

const Velmo::Client::EnumTable<Tournament::RegionEnum>& DescribeEnum(Tournament::RegionEnum) {
  static const auto table =
      Velmo::Client::EnumTable<Tournament::RegionEnum>::Numbered("RegionEnum", 0, Velmo::Client::kRegionWireTexts);
  return table;
}

const Velmo::Client::EnumTable<Tournament::StatusEnum>& DescribeEnum(Tournament::StatusEnum) {
  using enum Tournament::StatusEnum;
  static const Velmo::Client::EnumTable<Tournament::StatusEnum> table("StatusEnum",
                                                                      {{ACTIVE, "ACTIVE"}, {FINISHED, "FINISHED"}});
  return table;
}

const Velmo::Client::EnumTable<Tournament::LevelEnum>& DescribeEnum(Tournament::LevelEnum) {
  using enum Tournament::LevelEnum;
  // A wire text can differ from its member's name: SUPERHARD travels as "SUPER_HARD", so the texts
  // can't be derived from the names.
  static const Velmo::Client::EnumTable<Tournament::LevelEnum> table(
      "LevelEnum", {{NORMAL, "NORMAL"}, {HARD, "HARD"}, {SUPERHARD, "SUPER_HARD"}});
  return table;
}

const Velmo::Client::EnumTable<Tournament::EventDaysEnum>& DescribeEnum(Tournament::EventDaysEnum) {
  // The start of 1 matches the enum: THURSDAY is fourth in the list, so 1 + 3 = 4. A start of 0
  // would put the MONDAY text on no member and shift the other days by one.
  static const auto table = Velmo::Client::EnumTable<Tournament::EventDaysEnum>::Numbered(
      "EventDaysEnum", 1, {"MONDAY", "TUESDAY", "WEDNESDAY", "THURSDAY", "FRIDAY", "SATURDAY", "SUNDAY"});
  return table;
}

const Velmo::Client::EnumTable<Tournament::InitStrategyEnum>& DescribeEnum(Tournament::InitStrategyEnum) {
  using enum Tournament::InitStrategyEnum;
  // ONTIME gains an underscore on the wire, while IMMEDIATELY keeps its name.
  static const Velmo::Client::EnumTable<Tournament::InitStrategyEnum> table(
      "InitStrategyEnum", {{IMMEDIATELY, "IMMEDIATELY"}, {ONTIME, "ON_TIME"}});
  return table;
}

const Velmo::Client::EnumTable<Tournament::MatchTypeEnum>& DescribeEnum(Tournament::MatchTypeEnum) {
  using enum Tournament::MatchTypeEnum;
  // Both texts carry an underscore that the member names lack.
  static const Velmo::Client::EnumTable<Tournament::MatchTypeEnum> table(
      "MatchTypeEnum", {{TIMEBASED, "TIME_BASED"}, {TEAMBASED, "TEAM_BASED"}});
  return table;
}

const Velmo::Client::EnumTable<Tournament::ScoreSubmissionTypeEnum>& DescribeEnum(Tournament::ScoreSubmissionTypeEnum) {
  using enum Tournament::ScoreSubmissionTypeEnum;
  static const Velmo::Client::EnumTable<Tournament::ScoreSubmissionTypeEnum> table("ScoreSubmissionTypeEnum",
                                                                                   {{INCREMENT, "INCREMENT"}});
  return table;
}

VELMO_MODEL_DEFINITION(Tournament, VELMO_GAME_TOURNAMENT_MEMBERS)

}  // namespace Velmo::BGameApi::Model
