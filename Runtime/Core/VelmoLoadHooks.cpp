#include "Runtime/Core/VelmoLoadHooks.h"

#include "Runtime/Test/LogDeliveryService.h"
#include "Runtime/Utilities/ThreadDispatcher.h"

namespace Velmo::Core {

void VelmoLoadHooks::Register() {
  Test::LogDeliveryService::RegisterLoadHook();
  Utilities::ThreadDispatcher::RegisterLoadHook();
}

}  // namespace Velmo::Core
