#pragma once
#include <memory>
#include <type_traits>

#include "Runtime/Utilities/PersistentSingleton.h"
#include "Runtime/Utilities/RoutineOwner.h"
#include "platform/engine/Application.h"
#include "platform/engine/GameObject.h"

namespace Velmo::Utilities {

// The shared persistent host of frame-stepped routines, created on demand under the name
// T::kObjectName. Once the app begins to quit no new host is made.
template <class T>
class RoutineHost : public PersistentSingleton<T> {
 public:
  // The live host; makes one unless the app is quitting (then it may be null).
  static T* Instance() {
    if (T* live = SingleInstance<T>::Live()) return live;
    if (IsQuitting()) return nullptr;
    auto object = engine::GameObject::Create(T::kObjectName);
    // Claimed here, not only in Awake, because Awake waits while a scene is being built.
    T& host = object->template AddComponent<T>();
    host.TryClaim();
    engine::GameObject::DontDestroyOnLoad(*object);
    return SingleInstance<T>::Live();
  }
  // Set once the app begins to quit and never cleared for the app's life; a fresh app (a reset
  // engine in tests) starts over.
  static bool IsQuitting() { return isQuitting_ && engine::Application::IsQuitting(); }

  // On the owner while it is alive, else on the shared host; an empty handle when neither is
  // available (quitting) or the routine ended in its first step.
  static engine::RoutineHandle StartOnOwnerOrHost(engine::Routine routine, const RoutineOwner& owner,
                                                  engine::Activity activity = engine::Activity::Foreground) {
    if (auto* live = owner.Alive()) return live->StartCoroutine(std::move(routine), activity);
    T* host = Instance();
    return host ? host->StartCoroutine(std::move(routine), activity) : engine::RoutineHandle();
  }
  static void StopOnOwnerOrHost(engine::RoutineHandle handle, const RoutineOwner& owner) {
    if (auto* live = owner.Alive()) return live->StopCoroutine(handle);
    if (T* host = Instance()) host->StopCoroutine(handle);
  }

  void OnApplicationQuit() override { isQuitting_ = true; }

 private:
  static inline bool isQuitting_ = false;
};

}  // namespace Velmo::Utilities
