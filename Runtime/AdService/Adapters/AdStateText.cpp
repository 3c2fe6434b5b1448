/*
 * Maps each start-up state to a fixed literal; a value outside the three enumerators falls past
 * the switch and also reads "NotInitialized".
 */
#include "Runtime/AdService/Adapters/AdStateText.h"

namespace Velmo::AdService::Adapters {

const char* InitStateName(Core::AbstractAdMediation::InitState state) {
  using InitState = Core::AbstractAdMediation::InitState;
  switch (state) {
    case InitState::NotInitialized: return "NotInitialized";
    case InitState::Initializing: return "Initializing";
    case InitState::Initialized: return "Initialized";
  }
  return "NotInitialized";
}

}  // namespace Velmo::AdService::Adapters
