#pragma once
#include <map>
#include <optional>
#include <string>

namespace Velmo::Test {

// One QA message waiting for delivery.
struct QaLogMessage {
  using Data = std::map<std::string, std::optional<std::string>>;
  using Snapshot = std::map<std::string, std::optional<std::string>>;

  std::string logType;   // "SDK_INIT", "ANALYTICS_EVENT", ...
  std::string category;  // "startup", "analytics", ...
  std::string severity;  // "INFO", "WARN", "ERROR"
  std::string text;
  Data data;
  // Remote-configuration snapshots: the fetch's number and the values before and after it.
  std::string fetchId;
  Snapshot before, after;
};

}  // namespace Velmo::Test
