#pragma once
#include <optional>
#include <string>

#include "Runtime/Test/LogMessage.h"

namespace Velmo::Test {

// The general QA record: event name, category, severity and description as given.
class QaLogMessage : public LogMessage {
 public:
  // Without data the record carries an empty map.
  QaLogMessage(std::string eventName, std::string category, std::string severity, std::string description,
               std::optional<LogValueMap> data = std::nullopt);

  std::string Category() const override { return _category; }
  std::string Severity() const override { return _severity; }
  std::string Description() const override { return _description; }

 private:
  std::string _category;
  std::string _severity;
  std::string _description;
};

}  // namespace Velmo::Test
