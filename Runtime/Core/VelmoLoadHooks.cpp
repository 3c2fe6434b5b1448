#include "Runtime/Core/VelmoLoadHooks.h"

#include "Runtime/Utilities/ThreadDispatcher.h"

namespace Velmo::Core {

void VelmoLoadHooks::Register() { Utilities::ThreadDispatcher::RegisterLoadHook(); }

}  // namespace Velmo::Core
