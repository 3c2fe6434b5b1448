#pragma once
#include <memory>

#include "api/client/model/ModelBase.h"
#include "api/team/DateRange.h"

namespace Velmo::BGameApi::Model {

#define VELMO_GAME_EVENT_DATES_MEMBERS(X)            \
  X(DayOfWeekEnum, DayOfWeek, "dayOfWeek", Required) \
  X(std::shared_ptr<Model::DateRange>, DateRange, "dateRange", Required)

// One event window of a team tournament. Its weekday is numbered from 0 (MONDAY) to 6 (SUNDAY).
class EventDates : public Velmo::Client::ModelBase<EventDates> {
 public:
  enum class DayOfWeekEnum { MONDAY = 0, TUESDAY, WEDNESDAY, THURSDAY, FRIDAY, SATURDAY, SUNDAY };
  friend const Velmo::Client::EnumTable<DayOfWeekEnum>& DescribeEnum(DayOfWeekEnum);

  VELMO_MODEL(EventDates, VELMO_GAME_EVENT_DATES_MEMBERS)
};

}  // namespace Velmo::BGameApi::Model
