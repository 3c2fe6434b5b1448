/*
 * Passes a routine, its owner and its activity to CoroutineManager, moving the routine so that the
 * caller gives it up.
 */
#include "app/CoroutineManagerExtensions.h"

namespace sudoku {

engine::RoutineHandle CoroutineManagerExtensions::StartCoroutine(engine::Routine routine,
                                                                 const Velmo::Utilities::RoutineOwner& owner,
                                                                 engine::Activity activity) {
  return CoroutineManager::StartOnOwnerOrHost(std::move(routine), owner, activity);
}

}  // namespace sudoku
