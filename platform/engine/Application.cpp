#include "platform/engine/Application.h"

#include <mutex>
#include <vector>

#include "platform/engine/SceneManager.h"

namespace engine {
namespace {
struct AppState {
  AppFacts facts;
  std::atomic<bool> quitting{false};
  std::atomic<bool> quitRequested{false};
  bool focused = true;
  SubscriberList<> quittingEvent;
  SubscriberList<bool> focusEvent;
};
AppState& State() {
  static AppState state;
  return state;
}

struct Hook {
  LoadStage stage;
  std::string name;
  std::function<void()> run;
};
std::mutex g_hookMutex;
std::vector<Hook>& Hooks() {
  static std::vector<Hook> hooks;
  return hooks;
}
}  // namespace

AppFacts& Application::Facts() { return State().facts; }
bool Application::IsQuitting() { return State().quitting.load(); }
bool Application::IsFocused() { return State().focused; }
bool Application::QuitRequested() { return State().quitRequested.load(); }
SubscriberList<>& Application::Quitting() { return State().quittingEvent; }
SubscriberList<bool>& Application::FocusChanged() { return State().focusEvent; }

void Application::SetFocus(bool focus) {
  State().focused = focus;
  SceneManager::Current().Broadcast([focus](Behaviour& b) { b.OnApplicationFocus(focus); });
  State().focusEvent.RaiseEach(LogSubscriberFailure("focus: "), focus);
}

void Application::SetPause(bool paused) {
  SceneManager::Current().Broadcast([paused](Behaviour& b) { b.OnApplicationPause(paused); });
}

void Application::Quit() {
  if (State().quitting.exchange(true)) return;
  State().quittingEvent.RaiseEach(LogSubscriberFailure("quitting: "));
  SceneManager::Current().Broadcast([](Behaviour& b) { b.OnApplicationQuit(); });
  State().quitRequested = true;
}

void Application::Reset() {
  State().facts = AppFacts{};
  State().quitting = false;
  State().quitRequested = false;
  State().focused = true;
  State().quittingEvent.Clear();
  State().focusEvent.Clear();
}

void LoadHooks::Register(LoadStage stage, std::string name, std::function<void()> hook) {
  std::lock_guard lock(g_hookMutex);
  Hooks().push_back({stage, std::move(name), std::move(hook)});
}

void LoadHooks::Run(LoadStage stage) {
  std::vector<Hook> hooks;
  {
    std::lock_guard lock(g_hookMutex);
    hooks = Hooks();
  }
  for (auto& hook : hooks)
    if (hook.stage == stage) hook.run();
}

void LoadHooks::Clear() {
  std::lock_guard lock(g_hookMutex);
  Hooks().clear();
}

}  // namespace engine
