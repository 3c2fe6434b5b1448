/*
 * Keeps the scene objects and runs their component callbacks from two main loop phases. The update
 * phase first performs a pending scene load, then calls Start and Update in execution order; the
 * clean-up phase removes what was marked for destruction. Destruction is therefore in two steps:
 * RequestDestroy sets flags and stops the component's routines, and Cleanup later makes the final
 * callbacks and drops the references. Callbacks run through Guarded, so one that throws does not
 * keep the others from running. A MainLoop has to be current when the manager is constructed.
 */
#include "platform/engine/SceneManager.h"

#include <algorithm>
#include <stdexcept>

#include "platform/engine/EngineLog.h"
#include "platform/engine/RoutineScheduler.h"
#include "platform/engine/MainLoop.h"

namespace engine {
namespace {
SceneManager* g_scenes = nullptr;

// A throwing callback is logged and the frame goes on, as the engine does.
template <class F>
void Guarded(F&& call) {
  try {
    call();
  } catch (...) {
    EngineLog::Exception(std::current_exception());
  }
}
}  // namespace

SceneManager::SceneManager() {
  if (g_scenes) throw std::logic_error("a SceneManager already exists");
  g_scenes = this;
  auto& loop = MainLoop::Current();
  updateHandler_ = loop.AddPhaseHandler(MainLoop::Phase::Update, [this] { UpdatePhase(); });
  cleanupHandler_ = loop.AddPhaseHandler(MainLoop::Phase::Cleanup, [this] { Cleanup(); });
}

SceneManager::~SceneManager() {
  // The phase handlers capture this object, so they are removed if the loop still exists; it may
  // already have gone.
  if (auto* loop = MainLoop::TryCurrent()) {
    loop->RemovePhaseHandler(updateHandler_);
    loop->RemovePhaseHandler(cleanupHandler_);
  }
  // Objects are released while the global pointer is still set, so destructors that call Current()
  // still get this manager.
  objects_.clear();
  g_scenes = nullptr;
}

SceneManager& SceneManager::Current() {
  if (!g_scenes) throw std::logic_error("no SceneManager is running");
  return *g_scenes;
}

void SceneManager::Register(const std::string& name, int buildIndex, Builder builder) {
  scenes_[name] = {buildIndex, std::move(builder)};
}

void SceneManager::LoadScene(const std::string& name) {
  if (!scenes_.count(name)) {
    EngineLog::Error("Scene '" + name + "' couldn't be loaded because it has not been added to the build settings");
    return;
  }
  // Only the name is kept, so of several requests before the next update phase the last one wins.
  pendingScene_ = name;
}

void SceneManager::LoadSceneNow(const std::string& name) {
  auto it = scenes_.find(name);
  if (it == scenes_.end()) throw std::invalid_argument("unknown scene: " + name);
  for (auto& object : objects_)
    if (!object->persistent_) RequestDestroy(*object);
  // The old scene's components get their last callbacks and are removed here, before the builder
  // creates anything.
  Cleanup();
  activeScene_ = name;
  activeIndex_ = it->second.buildIndex;
  // While this flag is set, Created queues components instead of waking them, so an Awake can find
  // every object the builder made.
  building_ = true;
  Guarded([&] { it->second.builder(); });
  building_ = false;
  auto queue = std::move(awakeQueue_);
  awakeQueue_.clear();
  // The sort is stable, so components of equal order wake as they were created: orders 0, -5, 0
  // run as the second, the first, the third.
  std::stable_sort(queue.begin(), queue.end(),
                   [](auto& a, auto& b) { return a->ExecutionOrder() < b->ExecutionOrder(); });
  for (auto& c : queue)
    if (!c->destroyed_ && c->gameObject_->active_) Awaken(*c);
  sceneLoaded.RaiseEach(LogSubscriberFailure("sceneLoaded: "), name, activeIndex_);
}

GameObject* SceneManager::Find(const std::string& name, bool includeInactive) const {
  for (auto& object : objects_)
    if (!object->destroyed_ && object->name_ == name && (includeInactive || object->active_)) return object.get();
  return nullptr;
}

void SceneManager::Add(std::shared_ptr<GameObject> object) { objects_.push_back(std::move(object)); }

void SceneManager::Created(Behaviour& component) {
  if (!component.gameObject_->active_) return;  // wakes when its object is activated
  if (building_)
    awakeQueue_.push_back(component.shared_from_this());
  else
    Awaken(component);
}

void SceneManager::Awaken(Behaviour& component) {
  // Awake runs at most once per component, however often its object is activated.
  if (component.awoken_) return;
  component.awoken_ = true;
  Guarded([&] { component.Awake(); });
  // Awake itself may have disabled or destroyed the component, and then OnEnable must not follow.
  if (!component.destroyed_ && component.enabled_ && component.gameObject_->active_)
    Guarded([&] { component.OnEnable(); });
}

void SceneManager::Enabled(Behaviour& component, bool enabled) {
  if (enabled)
    Guarded([&] { component.OnEnable(); });
  else
    Guarded([&] { component.OnDisable(); });
}

void SceneManager::RequestDestroy(GameObject& object) {
  if (object.destroyed_) return;
  object.destroyed_ = true;
  for (auto& c : object.components_) RequestDestroy(*c);
}

void SceneManager::RequestDestroy(Behaviour& component) {
  if (component.destroyed_) return;
  component.destroyed_ = true;
  // The component's address is the owner key, so routines started with it as owner stop now,
  // without waiting for the clean-up.
  RoutineScheduler::Current().StopAll(&component);
  pendingDestroy_ = true;
}

// Returns a sorted snapshot. Its shared pointers keep components alive, and callbacks can add or
// remove objects without disturbing the caller's loop.
std::vector<std::shared_ptr<Behaviour>> SceneManager::OrderedComponents() const {
  std::vector<std::shared_ptr<Behaviour>> out;
  for (auto& object : objects_)
    if (!object->destroyed_ && object->active_)
      for (auto& c : object->components_)
        if (!c->destroyed_ && c->enabled_ && c->awoken_) out.push_back(c);
  std::stable_sort(out.begin(), out.end(), [](auto& a, auto& b) { return a->ExecutionOrder() < b->ExecutionOrder(); });
  return out;
}

void SceneManager::UpdatePhase() {
  if (!pendingScene_.empty()) {
    // The name is cleared before loading, so a load requested by the new scene's callbacks stays
    // pending for the next update phase.
    auto name = std::exchange(pendingScene_, {});
    LoadSceneNow(name);
  }
  auto components = OrderedComponents();
  // All Start calls come before the first Update of the frame. A component created during these
  // loops is not in the snapshot and gets its turn in the next frame.
  for (auto& c : components)
    if (!c->started_ && c->IsActiveAndEnabled()) {
      c->started_ = true;
      Guarded([&] { c->Start(); });
    }
  for (auto& c : components)
    if (c->started_ && c->IsActiveAndEnabled()) Guarded([&] { c->Update(); });
}

void SceneManager::Cleanup() {
  if (!pendingDestroy_) return;
  // Reset before the callbacks run, so that a destruction they request sets it again and is not
  // lost.
  pendingDestroy_ = false;
  // Collected before any callback runs, because callbacks may change the object and component
  // lists; the shared pointers also keep the components alive until the end of this method.
  std::vector<std::shared_ptr<Behaviour>> doomed;
  for (auto& object : objects_)
    for (auto& c : object->components_)
      if (c->destroyed_) doomed.push_back(c);
  for (auto& c : doomed) {
    if (c->awoken_ && c->enabled_ && c->gameObject_->active_) Guarded([&] { c->OnDisable(); });
    // A component that never woke gets no OnDestroy, so the two callbacks stay paired.
    if (c->awoken_) Guarded([&] { c->OnDestroy(); });
  }
  auto isDoomed = [&](const std::shared_ptr<Behaviour>& c) {
    return std::find(doomed.begin(), doomed.end(), c) != doomed.end();
  };
  for (auto& object : objects_) std::erase_if(object->components_, isDoomed);
  // A destroyed object stays while it still has components, such as ones marked only during the
  // callbacks above.
  std::erase_if(objects_, [](auto& object) { return object->destroyed_ && object->components_.empty(); });
  // Callbacks above may have asked for more destruction; it happens at the next clean-up.
}

void SceneManager::Broadcast(const std::function<void(Behaviour&)>& call) {
  auto components = OrderedComponents();
  for (auto& c : components) Guarded([&] { call(*c); });
}

}  // namespace engine
