#pragma once
#include <memory>

#include "api/client/model/ModelBase.h"
#include "api/competition/tournament/Event.h"

namespace Velmo::BTournamentApi::Model {

#define VELMO_TOURNAMENT_EVENT_INFO_MEMBERS(X) \
  X(bool, Active, "active", Required)          \
  X(std::shared_ptr<Event>, EventData, "eventData", Required)

// A tournament's current event window and whether it is running.
class EventInfo : public Velmo::Client::ModelBase<EventInfo> {
 public:
  VELMO_MODEL(EventInfo, VELMO_TOURNAMENT_EVENT_INFO_MEMBERS)
};

}  // namespace Velmo::BTournamentApi::Model
