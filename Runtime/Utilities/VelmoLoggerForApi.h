#pragma once
#include <string_view>

#include "api/session/ILogger.h"

namespace Velmo::Utilities {

// Hands the back-end clients' messages to the engine log unchanged: no level gate, no head.
class VelmoLoggerForApi final : public Api::Core::ILogger {
 public:
  void Log(std::string_view message) override;
  void LogWarning(std::string_view message) override;
  void LogError(std::string_view message) override;
};

}  // namespace Velmo::Utilities
