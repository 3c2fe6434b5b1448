#pragma once
#include <cstdint>

#include "api/client/model/ModelBase.h"

namespace Velmo::BConfigApi::Model {

#define VELMO_CONFIG_EVENT_DATA_LOG_ENTRY_MEMBERS(X) \
  X(std::int32_t, Time, "time", Required)            \
  X(Text, Name, "name", Required)

// One named event of a profiling run, at its time.
class EventDataLogEntry : public Velmo::Client::ModelBase<EventDataLogEntry> {
 public:
  VELMO_MODEL(EventDataLogEntry, VELMO_CONFIG_EVENT_DATA_LOG_ENTRY_MEMBERS)
};

}  // namespace Velmo::BConfigApi::Model
