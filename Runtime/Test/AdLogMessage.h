#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "Runtime/Test/LogMessage.h"

namespace Velmo::Test {

// One ad event ("AD_" + the event type), category "ads". The builder fills the optional fields
// right after construction, before handing the record on.
class AdLogMessage : public LogMessage {
 public:
  AdLogMessage(std::string adEventType, std::optional<std::string> mediation, std::optional<std::string> adType);

  std::string Category() const override { return "ads"; }
  // "WARN" for a failed load, "ERROR" for a failed show, else "INFO".
  std::string Severity() const override;
  std::string Description() const override;

  std::string adEventType;
  std::optional<std::string> mediation;
  std::optional<std::string> adType;
  std::optional<std::string> network;
  std::optional<std::string> adUnit;
  std::optional<std::string> placement;
  std::optional<double> revenue;
  std::optional<std::string> currency;
  std::optional<std::string> errorCode;
  std::optional<std::string> errorMessage;
  std::optional<std::int64_t> latencyMs;
};

}  // namespace Velmo::Test
