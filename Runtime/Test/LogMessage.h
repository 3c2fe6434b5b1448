#pragma once
#include <chrono>
#include <memory>
#include <optional>
#include <string>

#include "Runtime/Test/LogValue.h"

namespace Velmo::Test {

// One QA record: an identifier, the event name, the event's data and the UTC time it was
// made. A record is filled by the thread that builds it and handed on whole as a
// `LogRecord`; nobody changes it after that.
class LogMessage {
 public:
  // Makes the identifier, then stamps the time.
  LogMessage();
  virtual ~LogMessage() = default;

  virtual std::string Category() const;
  virtual std::string Severity() const;
  virtual std::string Description() const;

  std::string Id;
  std::string LogType;
  // None until a builder sets it; always none in a snapshot record.
  std::optional<LogValueMap> LogData;
  std::chrono::system_clock::time_point LogTime;
};

// A built record, as the delivery pipeline passes it around.
using LogRecord = std::shared_ptr<const LogMessage>;

}  // namespace Velmo::Test
