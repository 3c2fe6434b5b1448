#pragma once
#include <cstdint>

#include "api/client/model/DateTime.h"
#include "api/client/model/ModelBase.h"

namespace Velmo::BTournamentApi::Model {

#define VELMO_TOURNAMENT_DATE_RANGE_MEMBERS(X)            \
  X(DateTime, StartDate, "startDate", Required)           \
  X(DateTime, EndDate, "endDate", Required)               \
  X(std::int64_t, RemainingTime, "remainingTime", Required) \
  X(DateTime, CurrentUtcTime, "currentUtcTime", Required)

// A time window of the tournament service, with the time left and the service's clock when it
// answered.
class DateRange : public Velmo::Client::ModelBase<DateRange> {
 public:
  VELMO_MODEL(DateRange, VELMO_TOURNAMENT_DATE_RANGE_MEMBERS)
};

}  // namespace Velmo::BTournamentApi::Model
