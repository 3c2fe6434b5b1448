/*
 * Defines the Tournament model and one table for each of its four enums. The DescribeEnum
 * overloads differ only in parameter type, so the enum's type alone picks the table.
 */
#include "api/competition/tournament/Tournament.h"

namespace Velmo::BTournamentApi::Model {

const Velmo::Client::EnumTable<Tournament::EventDaysEnum>& DescribeEnum(Tournament::EventDaysEnum) {
  // The first text gets 1, so MONDAY is 1 and SUNDAY is 7, as in the enum.
  static const auto table = Velmo::Client::EnumTable<Tournament::EventDaysEnum>::Numbered(
      "EventDaysEnum", 1, {"MONDAY", "TUESDAY", "WEDNESDAY", "THURSDAY", "FRIDAY", "SATURDAY", "SUNDAY"});
  return table;
}

const Velmo::Client::EnumTable<Tournament::RegionEnum>& DescribeEnum(Tournament::RegionEnum) {
  // The shared region texts are matched by position from 0, so their order must agree with
  // VELMO_REGION_ENUM_MEMBERS.
  static const auto table =
      Velmo::Client::EnumTable<Tournament::RegionEnum>::Numbered("RegionEnum", 0, Velmo::Client::kRegionWireTexts);
  return table;
}

const Velmo::Client::EnumTable<Tournament::MatchTypeEnum>& DescribeEnum(Tournament::MatchTypeEnum) {
  using enum Tournament::MatchTypeEnum;
  // The pairs are spelled out because the wire names have underscores that the enumerators lack,
  // as in SCORE_THRESHOLD.
  static const Velmo::Client::EnumTable<Tournament::MatchTypeEnum> table(
      "MatchTypeEnum", {{SCORETHRESHOLD, "SCORE_THRESHOLD"},
                        {TIMEBASED, "TIME_BASED"},
                        {ELIMINATION, "ELIMINATION"},
                        {FIRSTTOSCORE, "FIRST_TO_SCORE"},
                        {TEAMBASED, "TEAM_BASED"}});
  return table;
}

const Velmo::Client::EnumTable<Tournament::ScoreSubmissionTypeEnum>& DescribeEnum(
    Tournament::ScoreSubmissionTypeEnum) {
  using enum Tournament::ScoreSubmissionTypeEnum;
  static const Velmo::Client::EnumTable<Tournament::ScoreSubmissionTypeEnum> table(
      "ScoreSubmissionTypeEnum", {{INCREMENT, "INCREMENT"}, {REPLACE, "REPLACE"}, {TEAMBASED, "TEAM_BASED"}});
  return table;
}

VELMO_MODEL_DEFINITION(Tournament, VELMO_TOURNAMENT_TOURNAMENT_MEMBERS)

}  // namespace Velmo::BTournamentApi::Model
