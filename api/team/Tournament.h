/*
 * Declares the team-tournament record from one member list, which the class body and the source
 * file both expand. Each enum has a friend DescribeEnum that returns its table of wire texts and
 * is found through the enum's type. TournamentRestControllerApi returns these records in vectors,
 * for all tournaments and for one team's active ones.
 */
#pragma once
#include <cstdint>
#include <memory>

#include "api/client/model/DateTime.h"
#include "api/client/model/ModelBase.h"
#include "api/team/DateRange.h"

namespace Velmo::BGameApi::Model {

// An entry gives a field's type, name, JSON key and whether it is required; id alone is Optional
// here. The date range's type is written Model::DateRange because the entry itself is named
// DateRange, which inside the class could hide the type.
#define VELMO_GAME_TOURNAMENT_MEMBERS(X)                                           \
  X(Uuid, Id, "id", Optional)                                                      \
  X(DateTime, CreatedAt, "createdAt", Required)                                    \
  X(DateTime, UpdatedAt, "updatedAt", Required)                                    \
  X(Uuid, GameId, "gameId", Required)                                              \
  X(Text, Name, "name", Required)                                                  \
  X(std::int32_t, GroupThreshold, "groupThreshold", Required)                      \
  X(Text, Description, "description", Required)                                    \
  X(TypeEnum, Type, "type", Required)                                              \
  X(RegionEnum, Region, "region", Required)                                        \
  X(std::shared_ptr<Model::DateRange>, DateRange, "dateRange", Required)           \
  X(StatusEnum, Status, "status", Required)                                        \
  X(std::int32_t, MinMemberLevel, "minMemberLevel", Required)                      \
  X(LevelEnum, Level, "level", Required)                                           \
  X(std::int32_t, MinMemberCount, "minMemberCount", Required)                      \
  X(List<std::int32_t>, TreasureMilestones, "treasureMilestones", Required)        \
  X(List<EventDaysEnum>, EventDays, "eventDays", Required)                         \
  X(std::int32_t, EventDuration, "eventDuration", Required)                        \
  X(InitStrategyEnum, InitStrategy, "initStrategy", Required)                      \
  X(MatchTypeEnum, MatchType, "matchType", Required)                               \
  X(ScoreSubmissionTypeEnum, ScoreSubmissionType, "scoreSubmissionType", Required) \
  X(std::int32_t, TopTeamCount, "topTeamCount", Required)                          \
  X(std::int32_t, TopContributorCount, "topContributorCount", Required)

// A team tournament of the game service (not the tournament service's record of that name). Event
// days are numbered from 1 (MONDAY) to 7 (SUNDAY).
class Tournament : public Velmo::Client::ModelBase<Tournament> {
 public:
  // BATTLE is 0, so a value-initialized TypeEnum reads as a battle, not as an unset type.
  enum class TypeEnum { BATTLE = 0, TREASURE = 1 };
  friend const Velmo::Client::EnumTable<TypeEnum>& DescribeEnum(TypeEnum);
  // The shared region list, numbered from 0; WORLDWIDE travels as "WORLD_WIDE".
  enum class RegionEnum { VELMO_REGION_ENUM_MEMBERS };
  friend const Velmo::Client::EnumTable<RegionEnum>& DescribeEnum(RegionEnum);
  // Likewise a value-initialized StatusEnum reads as ACTIVE.
  enum class StatusEnum { ACTIVE = 0, FINISHED = 1 };
  friend const Velmo::Client::EnumTable<StatusEnum>& DescribeEnum(StatusEnum);
  enum class LevelEnum { NORMAL = 0, HARD = 1, SUPERHARD = 2 };
  friend const Velmo::Client::EnumTable<LevelEnum>& DescribeEnum(LevelEnum);
  // The one enum here that does not start at 0: a value-initialized EventDaysEnum is 0 and names
  // no day. The members must keep the order of the wire texts in the source file, where SUNDAY
  // gets 1 + 6 = 7.
  enum class EventDaysEnum { MONDAY = 1, TUESDAY, WEDNESDAY, THURSDAY, FRIDAY, SATURDAY, SUNDAY };
  friend const Velmo::Client::EnumTable<EventDaysEnum>& DescribeEnum(EventDaysEnum);
  enum class InitStrategyEnum { IMMEDIATELY = 0, ONTIME = 1 };
  friend const Velmo::Client::EnumTable<InitStrategyEnum>& DescribeEnum(InitStrategyEnum);
  enum class MatchTypeEnum { TIMEBASED = 0, TEAMBASED = 1 };
  friend const Velmo::Client::EnumTable<MatchTypeEnum>& DescribeEnum(MatchTypeEnum);
  // With a single member at 0, a value-initialized field already reads as INCREMENT.
  enum class ScoreSubmissionTypeEnum { INCREMENT = 0 };
  friend const Velmo::Client::EnumTable<ScoreSubmissionTypeEnum>& DescribeEnum(ScoreSubmissionTypeEnum);

  // Stands after the enums because the member list uses them as field types; expanded above them,
  // those names would not yet be declared.
  VELMO_MODEL(Tournament, VELMO_GAME_TOURNAMENT_MEMBERS)
};

}  // namespace Velmo::BGameApi::Model
