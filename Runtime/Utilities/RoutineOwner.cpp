/*
 * Resolves either form of owner, raw or weak, to a pointer that is null unless the component is
 * alive.
 */
#include "Runtime/Utilities/RoutineOwner.h"

namespace Velmo::Utilities {

engine::Behaviour* RoutineOwner::Alive() const {
  engine::Behaviour* owner = raw_;
  // Keeps a weakly named owner from being freed while IsAlive reads it; the returned pointer does
  // not extend its life.
  std::shared_ptr<engine::Behaviour> held;
  if (isWeak_) {
    held = weak_.lock();
    owner = held.get();
  }
  return owner && owner->IsAlive() ? owner : nullptr;
}

}  // namespace Velmo::Utilities
