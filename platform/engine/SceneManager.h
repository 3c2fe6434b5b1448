#pragma once
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/SubscriberList.h"
#include "platform/engine/GameObject.h"

namespace engine {

// Holds every scene object, drives their callbacks from the main loop, and loads scenes by
// name. Loading a scene destroys the objects that do not survive scene loads and builds the new
// scene's objects.
class SceneManager {
 public:
  using Builder = std::function<void()>;

  SceneManager();
  ~SceneManager();
  static SceneManager& Current();

  void Register(const std::string& name, int buildIndex, Builder builder);
  // Loads the scene at the start of the next frame.
  void LoadScene(const std::string& name);
  // Loads the scene now (the engine's first scene).
  void LoadSceneNow(const std::string& name);
  const std::string& ActiveSceneName() const { return activeScene_; }
  int ActiveSceneIndex() const { return activeIndex_; }
  // Raised after a scene's objects were created: the scene name and its build index.
  SubscriberList<std::string, int> sceneLoaded;

  template <class T>
  T* FindObjectOfType(bool includeInactive = false) const {
    for (auto& object : objects_) {
      if (object->destroyed_ || (!includeInactive && !object->active_)) continue;
      if (auto* t = object->GetComponent<T>()) return t;
    }
    return nullptr;
  }
  GameObject* Find(const std::string& name, bool includeInactive) const;
  size_t ObjectCount() const { return objects_.size(); }

  // Calls every live component (the app's focus, pause and quit).
  void Broadcast(const std::function<void(Behaviour&)>& call);

 private:
  friend class GameObject;
  friend class Behaviour;
  void Add(std::shared_ptr<GameObject> object);
  void Created(Behaviour& component);
  void Awaken(Behaviour& component);
  void Enabled(Behaviour& component, bool enabled);
  void RequestDestroy(GameObject& object);
  void RequestDestroy(Behaviour& component);
  void UpdatePhase();
  void Cleanup();
  std::vector<std::shared_ptr<Behaviour>> OrderedComponents() const;

  struct SceneEntry {
    int buildIndex;
    Builder builder;
  };
  std::map<std::string, SceneEntry> scenes_;
  std::vector<std::shared_ptr<GameObject>> objects_;
  std::vector<std::shared_ptr<Behaviour>> awakeQueue_;  // while a scene builds
  bool building_ = false;
  bool pendingDestroy_ = false;
  std::string pendingScene_;
  std::string activeScene_;
  int activeIndex_ = -1;
  int updateHandler_ = 0, cleanupHandler_ = 0;
};

}  // namespace engine
