/*
 * Checks a component's own flags where a request depends on them, then hands it to the current
 * scene manager or routine scheduler. Routines start with the component as owner, the same key
 * StopAllCoroutines stops them by.
 */
#include "platform/engine/Behaviour.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/RoutineScheduler.h"
#include "platform/engine/SceneManager.h"

namespace engine {

void Behaviour::SetEnabled(bool enabled) {
  if (enabled_ == enabled || destroyed_) return;
  enabled_ = enabled;
  // Before Awake, or on an inactive object, only the flag changes and the scene manager is not
  // told.
  if (gameObject_ && gameObject_->activeSelf() && awoken_) SceneManager::Current().Enabled(*this, enabled);
}

bool Behaviour::IsActiveAndEnabled() const {
  return !destroyed_ && enabled_ && gameObject_ && gameObject_->activeSelf() && !gameObject_->IsDestroyed();
}

RoutineHandle Behaviour::StartCoroutine(Routine routine, Activity activity) {
  if (!IsAlive() || !gameObject_->activeSelf()) return {};
  return RoutineScheduler::Current().Start(std::move(routine), this, activity);
}

void Behaviour::StopCoroutine(RoutineHandle handle) { RoutineScheduler::Current().Stop(handle); }

void Behaviour::StopAllCoroutines() { RoutineScheduler::Current().StopAll(this); }

void Behaviour::Destroy(Behaviour& component) { SceneManager::Current().RequestDestroy(component); }

}  // namespace engine
