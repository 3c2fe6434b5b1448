/*
 * Asks the current scheduler about this id; without a scheduler the answer is false.
 */
#include "platform/engine/RoutineHandle.h"

#include "platform/engine/RoutineScheduler.h"

namespace engine {

bool RoutineHandle::IsRunning() const {
  auto* scheduler = RoutineScheduler::TryCurrent();
  return scheduler && scheduler->IsRunning(*this);
}

}  // namespace engine
