#pragma once
#include <memory>

#include "api/client/model/ModelBase.h"
#include "api/competition/tournament/DateRange.h"

namespace Velmo::BTournamentApi::Model {

#define VELMO_TOURNAMENT_EVENT_MEMBERS(X)                   \
  X(DayOfWeekEnum, DayOfWeek, "dayOfWeek", Required)        \
  X(std::shared_ptr<Velmo::BTournamentApi::Model::DateRange>, DateRange, "dateRange", Required)

// One event window of a tournament: its weekday and its time window.
class Event : public Velmo::Client::ModelBase<Event> {
 public:
  // Counts from 0, unlike Tournament::EventDaysEnum.
  enum class DayOfWeekEnum { MONDAY = 0, TUESDAY, WEDNESDAY, THURSDAY, FRIDAY, SATURDAY, SUNDAY };
  friend const Velmo::Client::EnumTable<DayOfWeekEnum>& DescribeEnum(DayOfWeekEnum);

  VELMO_MODEL(Event, VELMO_TOURNAMENT_EVENT_MEMBERS)
};

}  // namespace Velmo::BTournamentApi::Model
