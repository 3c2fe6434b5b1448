#pragma once
#include <optional>
#include <string>

#include "Runtime/Test/LogMessage.h"

namespace Velmo::Test {

// One SDK's initialization result ("SDK_INIT"); data "sdk", "success" ("true"/"false" as
// text) and "errorMessage".
class SdkInitMessage : public LogMessage {
 public:
  SdkInitMessage(std::string sdkType, bool success, std::optional<std::string> errorMessage = std::nullopt);

  std::string Severity() const override { return success ? "INFO" : "ERROR"; }
  std::string Description() const override;

  std::string sdkType;
  bool success = false;
  std::optional<std::string> errorMessage;
};

}  // namespace Velmo::Test
