/*
 * Declares the tournament model together with its four nested enums. The member list names those
 * enums without qualification, so it works only when expanded inside the class, after they are
 * declared.
 */
#pragma once
#include <cstdint>
#include <memory>

#include "api/client/model/EnumTable.h"
#include "api/client/model/ModelBase.h"
#include "api/competition/tournament/DateRange.h"

namespace Velmo::BTournamentApi::Model {

// EventDays is a list, since a tournament may run on several weekdays, while Event holds a single
// day. The two use different enum types.
#define VELMO_TOURNAMENT_TOURNAMENT_MEMBERS(X)                                    \
  X(Uuid, Id, "id", Required)                                                     \
  X(Text, Name, "name", Required)                                                 \
  X(List<EventDaysEnum>, EventDays, "eventDays", Required)                        \
  X(std::int32_t, EventDuration, "eventDuration", Required)                       \
  X(std::int32_t, MatchDuration, "matchDuration", Required)                       \
  X(RegionEnum, Region, "region", Required)                                       \
  X(std::shared_ptr<Velmo::BTournamentApi::Model::DateRange>, DateRange, "dateRange", Required) \
  X(MatchTypeEnum, MatchType, "matchType", Required)                              \
  X(ScoreSubmissionTypeEnum, ScoreSubmissionType, "scoreSubmissionType", Required)

// A tournament of the tournament service: the weekdays it runs on, how long events and matches
// last, its region, its window and how matches and scores work.
class Tournament : public Velmo::Client::ModelBase<Tournament> {
 public:
  // Counts from 1, unlike Event::DayOfWeekEnum.
  enum class EventDaysEnum { MONDAY = 1, TUESDAY, WEDNESDAY, THURSDAY, FRIDAY, SATURDAY, SUNDAY };
  // As a friend found through its argument's type, this overload needs no separate declaration in
  // the namespace.
  friend const Velmo::Client::EnumTable<EventDaysEnum>& DescribeEnum(EventDaysEnum);

  // The members come from the same macro as User::RegionEnum, yet the two are distinct types and
  // need a cast between them.
  enum class RegionEnum { VELMO_REGION_ENUM_MEMBERS };
  friend const Velmo::Client::EnumTable<RegionEnum>& DescribeEnum(RegionEnum);

  enum class MatchTypeEnum { SCORETHRESHOLD = 0, TIMEBASED = 1, ELIMINATION = 2, FIRSTTOSCORE = 3, TEAMBASED = 4 };
  friend const Velmo::Client::EnumTable<MatchTypeEnum>& DescribeEnum(MatchTypeEnum);

  // TEAMBASED is 2 here but 4 in MatchTypeEnum, so the numbers of the two enums must not be mixed.
  enum class ScoreSubmissionTypeEnum { INCREMENT = 0, REPLACE = 1, TEAMBASED = 2 };
  friend const Velmo::Client::EnumTable<ScoreSubmissionTypeEnum>& DescribeEnum(ScoreSubmissionTypeEnum);

  VELMO_MODEL(Tournament, VELMO_TOURNAMENT_TOURNAMENT_MEMBERS)
};

}  // namespace Velmo::BTournamentApi::Model
