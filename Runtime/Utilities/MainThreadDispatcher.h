#pragma once
#include <functional>

#include "Runtime/Utilities/ActionQueue.h"
#include "Runtime/Utilities/PersistentSingleton.h"
#include "platform/engine/Application.h"
#include "platform/engine/LoadHooks.h"
#include "platform/engine/MainLoop.h"

namespace Velmo::Utilities {

// Hands actions from any thread to the main thread: each concrete dispatcher type T has its own
// process-wide queue, which exists before (and independently of) its host object, and its host
// runs the queue once per frame. T names its load hook in `kLoadHookName`.
template <class T>
class MainThreadDispatcher : public PersistentSingleton<T> {
 public:
  static constexpr const char* kObjectName = "ThreadDispatcher";

  // Any thread; returns at once. The action runs on the main thread in the host's next update.
  static void AddAction(std::function<void()> action) { Queue().Enqueue(std::move(action)); }

  // The load hook: creates the host's persistent scene object.
  static void Init() { engine::GameObject::Create(kObjectName)->template AddComponent<T>(); }

  // Installs Init to run after the first scene has loaded, before its objects start.
  static void RegisterLoadHook() {
    engine::LoadHooks::Register(engine::LoadStage::AfterSceneLoad, T::kLoadHookName, &Init);
  }

  void Awake() override {
    PersistentSingleton<T>::Awake();
    // Queued actions keep a virtual-time driver stepping frames until they have run.
    if (this->Live() == this)
      busyCheck_ = engine::MainLoop::Current().AddBusyCheck([] { return !Queue().Empty(); });
  }
  void Update() override { Queue().Drain(); }
  void OnDestroy() override {
    if (busyCheck_) engine::MainLoop::Current().RemoveBusyCheck(busyCheck_);
  }

 private:
  static ActionQueue& Queue() {
    static ActionQueue queue;
    return queue;
  }
  int busyCheck_ = 0;
};

}  // namespace Velmo::Utilities
