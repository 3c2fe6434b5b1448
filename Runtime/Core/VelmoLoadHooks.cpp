#include "Runtime/Core/VelmoLoadHooks.h"

#include "Runtime/Privacy/LocalDataWiper.h"
#include "Runtime/Test/LogDeliveryService.h"
#include "Runtime/Utilities/ThreadDispatcher.h"

namespace Velmo::Core {

void VelmoLoadHooks::Register() {
  // The pending wipe first: QA capture then reads its switch from what the wipe left.
  LocalDataWiper::RegisterLoadHook();
  Test::LogDeliveryService::RegisterLoadHook();
  Utilities::ThreadDispatcher::RegisterLoadHook();
}

}  // namespace Velmo::Core
