#pragma once
#include <cstdint>

#include "api/client/model/DateTime.h"
#include "api/client/model/ModelBase.h"

namespace Velmo::BGameApi::Model {

#define VELMO_GAME_DATE_RANGE_MEMBERS(X)                    \
  X(DateTime, StartDate, "startDate", Required)             \
  X(DateTime, EndDate, "endDate", Required)                 \
  X(std::int64_t, RemainingTime, "remainingTime", Required) \
  X(DateTime, CurrentUtcTime, "currentUtcTime", Required)

// A time window of a team tournament or of one of its events; the remaining time is a 64-bit count.
class DateRange : public Velmo::Client::ModelBase<DateRange> {
 public:
  VELMO_MODEL(DateRange, VELMO_GAME_DATE_RANGE_MEMBERS)
};

}  // namespace Velmo::BGameApi::Model
