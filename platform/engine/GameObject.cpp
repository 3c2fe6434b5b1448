/*
 * Creates, finds and activates scene objects, leaving registration, lookup and destruction to the
 * current SceneManager. Attaching a component links it to its object before the scene manager is
 * told of it. Changing the active flag passes the change on to the components.
 */
#include "platform/engine/GameObject.h"

#include "platform/engine/SceneManager.h"

namespace engine {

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
  // Iterates over a copy, so components attached during the calls below cannot invalidate the
  // loop.
  for (auto& c : std::vector(components_)) {
    if (c->destroyed_) continue;
    if (active && !c->awoken_) {
      // A component not yet awoken takes this path instead of the Enabled call.
      scenes.Awaken(*c);
      continue;
    }
    // Coroutines stop even on a disabled component, while Enabled is called only for enabled,
    // awoken ones.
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
