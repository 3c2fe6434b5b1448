#pragma once
#include <string_view>

#include "api/session/ILogger.h"

namespace Velmo::Api::Session {

// The logger used wherever none is given: information and warnings ("WARNING: ...") as lines on
// standard output, errors ("ERROR: ...") as lines on standard error.
class ConsoleLogger : public Core::ILogger {
 public:
  void Log(std::string_view message) override;
  void LogWarning(std::string_view message) override;
  void LogError(std::string_view message) override;
};

}  // namespace Velmo::Api::Session
