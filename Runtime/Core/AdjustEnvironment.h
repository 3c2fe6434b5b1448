#pragma once
#include <cstdint>

namespace Velmo::Core::Config {

// The attribution SDK's environment: test traffic or live traffic.
enum class AdjustEnvironment : int32_t { Sandbox = 0, Production = 1 };

}  // namespace Velmo::Core::Config
