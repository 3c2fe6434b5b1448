/*
 * Maps a step's state to the name that printed results show; a number outside the enum, which a
 * cast can produce, falls through the switch and yields "Unknown".
 */
#include "Runtime/Initialization/SdkInitializationState.h"

namespace Velmo::ThirdPartyInitiator {

const char* ToString(SdkInitializationState state) {
  switch (state) {
    case SdkInitializationState::Pending:
      return "Pending";
    case SdkInitializationState::Initializing:
      return "Initializing";
    case SdkInitializationState::Completed:
      return "Completed";
    case SdkInitializationState::Failed:
      return "Failed";
    case SdkInitializationState::Skipped:
      return "Skipped";
  }
  return "Unknown";
}

}  // namespace Velmo::ThirdPartyInitiator
