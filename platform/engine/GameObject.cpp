#include "platform/engine/GameObject.h"

#include "platform/engine/SceneManager.h"

namespace engine {

void Behaviour::SetEnabled(bool enabled) {
  if (enabled_ == enabled || destroyed_) return;
  enabled_ = enabled;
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

std::shared_ptr<GameObject> GameObject::Create(std::string name, bool active) {
  auto object = std::make_shared<GameObject>(std::move(name), active);
  SceneManager::Current().Add(object);
  return object;
}

GameObject* GameObject::Find(const std::string& name, bool includeInactive) {
  return SceneManager::Current().Find(name, includeInactive);
}

GameObject& GameObject::FindOrCreatePersistent(const std::string& name) {
  auto& scenes = SceneManager::Current();
  for (auto* found = scenes.Find(name, true); found && found->IsPersistent();) return *found;
  auto object = Create(name);
  DontDestroyOnLoad(*object);
  return *object;
}

void GameObject::Destroy(GameObject& object) { SceneManager::Current().RequestDestroy(object); }

void GameObject::DontDestroyOnLoad(GameObject& object) { object.persistent_ = true; }

void GameObject::SetActive(bool active) {
  if (active_ == active || destroyed_) return;
  active_ = active;
  auto& scenes = SceneManager::Current();
  for (auto& c : std::vector(components_)) {
    if (c->destroyed_) continue;
    if (active && !c->awoken_) {
      scenes.Awaken(*c);
      continue;
    }
    if (!active) c->StopAllCoroutines();
    if (c->enabled_ && c->awoken_) scenes.Enabled(*c, active);
  }
}

void GameObject::Attach(std::shared_ptr<Behaviour> component) {
  component->gameObject_ = this;
  components_.push_back(component);
  SceneManager::Current().Created(*component);
}

}  // namespace engine
