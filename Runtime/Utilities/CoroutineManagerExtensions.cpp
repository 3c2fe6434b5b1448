/*
 * Passes starts and stops on to the shared host's owner-or-host choice, which is made afresh at
 * each call.
 */
#include "Runtime/Utilities/CoroutineManagerExtensions.h"

namespace Velmo::Utilities {

engine::RoutineHandle CoroutineManagerExtensions::StartCoroutine(engine::Routine routine,
                                                                 const Velmo::Utilities::RoutineOwner& owner,
                                                                 engine::Activity activity) {
  return CoroutineManager::StartOnOwnerOrHost(std::move(routine), owner, activity);
}

// Pass the same owner as at the start: only the owner or host chosen now is asked to stop the
// handle.
void CoroutineManagerExtensions::StopCoroutine(engine::RoutineHandle handle, const Velmo::Utilities::RoutineOwner& owner) {
  CoroutineManager::StopOnOwnerOrHost(handle, owner);
}

}  // namespace Velmo::Utilities
