/*
 * Keeps one process-wide state, created on first use, and passes focus, pause and quit on to the
 * scene's behaviours, and focus and quit to subscribers too. Focus reaches the behaviours before
 * the subscribers; quit goes the other way round.
 */
#include "platform/engine/Application.h"

#include <atomic>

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

}  // namespace

AppFacts& Application::Facts() { return State().facts; }
bool Application::IsQuitting() { return State().quitting.load(); }
bool Application::IsFocused() { return State().focused; }
bool Application::QuitRequested() { return State().quitRequested.load(); }
SubscriberList<>& Application::Quitting() { return State().quittingEvent; }
SubscriberList<bool>& Application::FocusChanged() { return State().focusEvent; }

void Application::SetFocus(bool focus) {
  // Stored first, so a callback that asks IsFocused sees the new value.
  State().focused = focus;
  SceneManager::Current().Broadcast([focus](Behaviour& b) { b.OnApplicationFocus(focus); });
  State().focusEvent.RaiseEach(LogSubscriberFailure("focus: "), focus);
}

void Application::SetPause(bool paused) {
  SceneManager::Current().Broadcast([paused](Behaviour& b) { b.OnApplicationPause(paused); });
}

void Application::Quit() {
  // exchange returns the old value, so a second call, even from inside a quit callback, returns
  // here.
  if (State().quitting.exchange(true)) return;
  State().quittingEvent.RaiseEach(LogSubscriberFailure("quitting: "));
  SceneManager::Current().Broadcast([](Behaviour& b) { b.OnApplicationQuit(); });
  State().quitRequested = true;
}

void Application::Reset() {
  // Reset field by field because the struct holds atomics, which cannot be copy-assigned.
  State().facts = AppFacts{};
  State().quitting = false;
  State().quitRequested = false;
  State().focused = true;
  State().quittingEvent.Clear();
  State().focusEvent.Clear();
}

}  // namespace engine
