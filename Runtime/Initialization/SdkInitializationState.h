#pragma once
#include <cstdint>

namespace Velmo::ThirdPartyInitiator {

// Where a start-up step stands.
enum class SdkInitializationState : int32_t { Pending = 0, Initializing = 1, Completed = 2, Failed = 3, Skipped = 4 };

const char* ToString(SdkInitializationState state);

}  // namespace Velmo::ThirdPartyInitiator
