#pragma once
#include <optional>
#include <string>

#include "Runtime/Test/LogMessage.h"

namespace Velmo::Test {

// The remote-configuration values before and after one fetch ("REMOTE_CONFIG_SNAPSHOT"). It
// carries no data map and is never sent as a log line: delivery sends each one on its own, and
// the buffer keeps it beyond its cap.
class RemoteConfigSnapshotMessage : public LogMessage {
 public:
  RemoteConfigSnapshotMessage(std::string fetchId, std::optional<LogValueMap> beforeFetch,
                              std::optional<LogValueMap> afterFetch);

  std::string fetchId;
  std::optional<LogValueMap> beforeFetch;
  std::optional<LogValueMap> afterFetch;
};

}  // namespace Velmo::Test
