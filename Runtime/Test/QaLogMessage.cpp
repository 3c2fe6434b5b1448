/*
 * Stores the caller's texts for the overrides to return, and sets the event name and data in the
 * inherited fields after the base constructor has run.
 */
#include "Runtime/Test/QaLogMessage.h"

namespace Velmo::Test {

QaLogMessage::QaLogMessage(std::string eventName, std::string category, std::string severity,
                           std::string description, std::optional<LogValueMap> data)
    : _category(std::move(category)), _severity(std::move(severity)), _description(std::move(description)) {
  LogType = std::move(eventName);
  LogData = data ? std::move(*data) : LogValueMap{};
}

}  // namespace Velmo::Test
