#include "app/CoroutineManagerExtensions.h"

namespace sudoku {

engine::RoutineHandle CoroutineManagerExtensions::StartCoroutine(engine::Routine routine,
                                                                 const Velmo::Utilities::RoutineOwner& owner) {
  return CoroutineManager::StartOnOwnerOrHost(std::move(routine), owner);
}

}  // namespace sudoku
