#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "api/client/model/DateTime.h"
#include "api/config/configservice/EventDataLogEntry.h"
#include "api/config/configservice/PerformanceLogEntry.h"

namespace Velmo::Api::Core::Services {

// One profiler recording of the app, as its recorder fills it, for the profiler-log upload.
class PerformanceLogFile {
 public:
  std::optional<std::string> VersionName;
  std::int32_t VersionCode = 0;
  // As recorded; the upload sends the running platform instead.
  std::optional<std::string> Platform;
  Velmo::Client::DateTime Created_At;
  std::optional<std::string> DeviceModel;
  std::int32_t DeviceRAM = 0;
  std::optional<std::vector<BConfigApi::Model::PerformanceLogEntry>> ProfilerDatas =
      std::vector<BConfigApi::Model::PerformanceLogEntry>{};
  std::optional<std::vector<BConfigApi::Model::EventDataLogEntry>> EventDatas =
      std::vector<BConfigApi::Model::EventDataLogEntry>{};
};

}  // namespace Velmo::Api::Core::Services
