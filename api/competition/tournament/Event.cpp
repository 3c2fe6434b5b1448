/*
 * Defines the Event model and the wire names of its weekdays.
 */
#include "api/competition/tournament/Event.h"

namespace Velmo::BTournamentApi::Model {

const Velmo::Client::EnumTable<Event::DayOfWeekEnum>& DescribeEnum(Event::DayOfWeekEnum) {
  // The texts follow the enum's order from 0, so SUNDAY, the seventh, is 6.
  static const auto table = Velmo::Client::EnumTable<Event::DayOfWeekEnum>::Numbered(
      "DayOfWeekEnum", 0, {"MONDAY", "TUESDAY", "WEDNESDAY", "THURSDAY", "FRIDAY", "SATURDAY", "SUNDAY"});
  return table;
}

VELMO_MODEL_DEFINITION(Event, VELMO_TOURNAMENT_EVENT_MEMBERS)

}  // namespace Velmo::BTournamentApi::Model
