/*
 * Gathers one build's performance samples and named events into a single record. Each row of the
 * member list gives a type, a member name and a JSON key, and both the class and its source file
 * expand that list, so a field is added in one place.
 */
#pragma once
#include <cstdint>

#include "api/client/model/DateTime.h"
#include "api/client/model/ModelBase.h"
#include "api/config/configservice/EventDataLogEntry.h"
#include "api/config/configservice/PerformanceLogEntry.h"

namespace Velmo::BConfigApi::Model {

#define VELMO_CONFIG_PROFILER_LOG_MEMBERS(X)                           \
  X(Text, VersionName, "versionName", Required)                        \
  X(std::int32_t, VersionCode, "versionCode", Required)                \
  X(PlatformEnum, Platform, "platform", Required)                      \
  X(Text, Device, "device", Required)                                  \
  X(double, Ram, "ram", Required)                                      \
  X(DateTime, ProfiledAt, "profiledAt", Required)                      \
  X(List<PerformanceLogEntry>, ProfilerData, "profilerData", Required) \
  X(List<EventDataLogEntry>, EventData, "eventData", Required)

// The profiler log of one app build on one device: its performance samples and named events,
// the body of the profiler-log upload.
class ProfilerLog : public Velmo::Client::ModelBase<ProfilerLog> {
 public:
  enum class PlatformEnum { IOS = 0, ANDROID = 1, BOTH = 2 };
  // Argument-dependent lookup finds this friend through the nested enum, whose associated class is
  // ProfilerLog.
  friend const Velmo::Client::EnumTable<PlatformEnum>& DescribeEnum(PlatformEnum);

  // Has to follow the enum, because the member list uses PlatformEnum as a type.
  VELMO_MODEL(ProfilerLog, VELMO_CONFIG_PROFILER_LOG_MEMBERS)
};

}  // namespace Velmo::BConfigApi::Model
