#pragma once
#include <memory>

#include "platform/engine/MainLoop.h"
#include "platform/engine/Routine.h"
#include "platform/engine/RoutineHandle.h"

namespace engine {

class GameObject;
class SceneManager;

// A component on a scene object, called by the engine: created (Awake, OnEnable), Start before
// its first frame, Update every frame, OnDisable, OnDestroy, and the app's focus, pause and quit.
class Behaviour : public std::enable_shared_from_this<Behaviour> {
 public:
  virtual ~Behaviour() = default;

  GameObject& gameObject() const { return *gameObject_; }
  // False once destroyed (or once its destruction has been asked for).
  bool IsAlive() const { return !destroyed_; }
  bool enabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  bool IsActiveAndEnabled() const;
  // Lower runs earlier: creation, start and per-frame calls follow this order.
  virtual int ExecutionOrder() const { return 0; }

  // Routines started here stop when this object is destroyed or its scene object deactivated.
  // A background routine does not keep the loop from being idle (see Activity).
  RoutineHandle StartCoroutine(Routine routine, Activity activity = Activity::Foreground);
  void StopCoroutine(RoutineHandle handle);
  void StopAllCoroutines();

  // Destroys this component at the end of the frame.
  static void Destroy(Behaviour& component);

  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  virtual void Update() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}
  virtual void OnApplicationFocus(bool /*focus*/) {}
  virtual void OnApplicationPause(bool /*paused*/) {}
  virtual void OnApplicationQuit() {}

 private:
  friend class GameObject;
  friend class SceneManager;
  GameObject* gameObject_ = nullptr;
  bool enabled_ = true;
  bool awoken_ = false;
  bool started_ = false;
  bool destroyed_ = false;
};

}  // namespace engine
