#pragma once
#include <cstdint>

#include "api/client/model/ModelBase.h"

namespace Velmo::BConfigApi::Model {

#define VELMO_CONFIG_PERFORMANCE_LOG_ENTRY_MEMBERS(X)     \
  X(std::int32_t, Time, "time", Required)                 \
  X(std::int32_t, Fps, "fps", Required)                   \
  X(float, FrameTime, "frameTime", Required)              \
  X(std::int32_t, SystemMemory, "systemMemory", Required) \
  X(std::int32_t, GcMemory, "gcMemory", Required)         \
  X(std::int32_t, TotalUsedMemory, "totalUsedMemory", Required)

// One performance sample of a profiling run; every member is a plain value, so the full
// constructor never refuses.
class PerformanceLogEntry : public Velmo::Client::ModelBase<PerformanceLogEntry> {
 public:
  VELMO_MODEL(PerformanceLogEntry, VELMO_CONFIG_PERFORMANCE_LOG_ENTRY_MEMBERS)
};

}  // namespace Velmo::BConfigApi::Model
