#include "app/CoroutineManagerExtensions.h"

namespace sudoku {

engine::RoutineHandle CoroutineManagerExtensions::StartCoroutine(engine::Routine routine,
                                                                 const hosts::RoutineOwner& owner) {
  return CoroutineManager::StartOnOwnerOrHost(std::move(routine), owner);
}

}  // namespace sudoku
