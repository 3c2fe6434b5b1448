#pragma once
#include <string_view>

namespace Velmo::Api::Core {

// The logging interface the back-end clients write through.
class ILogger {
 public:
  virtual ~ILogger() = default;
  virtual void Log(std::string_view message) = 0;
  virtual void LogWarning(std::string_view message) = 0;
  virtual void LogError(std::string_view message) = 0;
};

}  // namespace Velmo::Api::Core
