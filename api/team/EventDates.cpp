/*
 * Defines the event window model and its weekday table. The names are numbered from 0 in list
 * order, so THURSDAY is 3 and reordering them would shift the days.
 */
#include "api/team/EventDates.h"

namespace Velmo::BGameApi::Model {

const Velmo::Client::EnumTable<EventDates::DayOfWeekEnum>& DescribeEnum(EventDates::DayOfWeekEnum) {
  static const auto table = Velmo::Client::EnumTable<EventDates::DayOfWeekEnum>::Numbered(
      "DayOfWeekEnum", 0, {"MONDAY", "TUESDAY", "WEDNESDAY", "THURSDAY", "FRIDAY", "SATURDAY", "SUNDAY"});
  return table;
}

VELMO_MODEL_DEFINITION(EventDates, VELMO_GAME_EVENT_DATES_MEMBERS)

}  // namespace Velmo::BGameApi::Model
