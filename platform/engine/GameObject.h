#pragma once
#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/engine/Behaviour.h"

namespace engine {

class SceneManager;


// A scene object: a name, an active flag and components. Objects belong to the loaded scene
// unless marked to survive scene loads.
class GameObject : public std::enable_shared_from_this<GameObject> {
 public:
  static std::shared_ptr<GameObject> Create(std::string name, bool active = true);
  // The first active object with this name, or null.
  static GameObject* Find(const std::string& name, bool includeInactive = false);
  // Finds the persistent object of that name or makes one.
  static GameObject& FindOrCreatePersistent(const std::string& name);
  static void Destroy(GameObject& object);
  static void DontDestroyOnLoad(GameObject& object);

  explicit GameObject(std::string name, bool active) : name_(std::move(name)), active_(active) {}

  const std::string& name() const { return name_; }
  bool activeSelf() const { return active_; }
  void SetActive(bool active);
  bool IsPersistent() const { return persistent_; }
  bool IsDestroyed() const { return destroyed_; }

  template <class T, class... Args>
  T& AddComponent(Args&&... args) {
    static_assert(std::is_base_of_v<Behaviour, T>);
    auto component = std::make_shared<T>(std::forward<Args>(args)...);
    T& ref = *component;
    Attach(component);
    return ref;
  }
  template <class T>
  T* GetComponent() const {
    for (auto& c : components_)
      if (auto* t = dynamic_cast<T*>(c.get()); t && !c->destroyed_) return t;
    return nullptr;
  }
  const std::vector<std::shared_ptr<Behaviour>>& Components() const { return components_; }

 private:
  friend class SceneManager;
  friend class Behaviour;
  void Attach(std::shared_ptr<Behaviour> component);

  std::string name_;
  bool active_;
  bool persistent_ = false;
  bool destroyed_ = false;
  std::vector<std::shared_ptr<Behaviour>> components_;
};

}  // namespace engine
