/*
 * Builds an SDK's start record and its one-line description from the same three fields.
 */
#include "Runtime/Test/SdkInitMessage.h"

#include "Runtime/Test/TestLogType.h"

namespace Velmo::Test {

SdkInitMessage::SdkInitMessage(std::string sdkType_, bool success_, std::optional<std::string> errorMessage_)
    : sdkType(std::move(sdkType_)), success(success_), errorMessage(std::move(errorMessage_)) {
  LogType = TestLogType::SdkInit;
  // Reads the members, not the parameters, whose contents have been moved away by now.
  LogData = LogValueMap{{"sdk", sdkType}, {"success", success ? "true" : "false"}, {"errorMessage", errorMessage}};
}

std::string SdkInitMessage::Description() const {
  return success ? sdkType + " init succeeded" : sdkType + " init failed: " + errorMessage.value_or("");
}

}  // namespace Velmo::Test
