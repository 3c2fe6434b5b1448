#include "Runtime/Utilities/CoroutineManagerExtensions.h"

namespace Velmo::Utilities {

engine::RoutineHandle CoroutineManagerExtensions::StartCoroutine(engine::Routine routine,
                                                                 const hosts::RoutineOwner& owner) {
  return CoroutineManager::StartOnOwnerOrHost(std::move(routine), owner);
}

void CoroutineManagerExtensions::StopCoroutine(engine::RoutineHandle handle, const hosts::RoutineOwner& owner) {
  CoroutineManager::StopOnOwnerOrHost(handle, owner);
}

}  // namespace Velmo::Utilities
