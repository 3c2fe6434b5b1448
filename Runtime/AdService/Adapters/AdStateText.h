#pragma once
#include "Runtime/AdService/Core/AbstractAdMediation.h"

namespace Velmo::AdService::Adapters {

// The enumerator's name, as the adapters' log lines write a state.
const char* InitStateName(Core::AbstractAdMediation::InitState state);

}  // namespace Velmo::AdService::Adapters
