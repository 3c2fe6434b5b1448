/*
 * Wraps the game's own events as QA records and passes them to the delivery service. The three
 * severity methods only fix the severity text; Send holds the gate and builds the record.
 */
#include "Runtime/Test/VelmoQaLog.h"

#include <memory>

#include "Runtime/Test/LogDeliveryService.h"
#include "Runtime/Test/QaLogMessage.h"

namespace Velmo::Test {

void VelmoQaLog::Log(const std::string& eventName, const std::string& message, const std::optional<LogValueMap>& data) {
  Send(eventName, "INFO", message, data);
}

void VelmoQaLog::Warning(const std::string& eventName, const std::string& message,
                         const std::optional<LogValueMap>& data) {
  Send(eventName, "WARN", message, data);
}

void VelmoQaLog::Error(const std::string& eventName, const std::string& message,
                       const std::optional<LogValueMap>& data) {
  Send(eventName, "ERROR", message, data);
}

void VelmoQaLog::Send(const std::string& eventName, const std::string& severity, const std::string& message,
                      const std::optional<LogValueMap>& data) {
  // Both tests come before the record is built, so with QA logging off or an empty event name
  // Instance() is not even called.
  if (!LogDeliveryService::LogDeliveryServiceEnabled || eventName.empty()) return;
  LogDeliveryService::Instance().AddMessage(
      std::make_shared<QaLogMessage>(eventName, Category, severity, message, data));
}

}  // namespace Velmo::Test
