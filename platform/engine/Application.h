#pragma once
#include "platform/engine/AppFacts.h"
#include "platform/engine/SubscriberList.h"

namespace engine {

// The app's life: its facts, focus, pause and quit.
class Application {
 public:
  static AppFacts& Facts();
  static bool IsQuitting();
  static bool IsFocused();
  // Tell every live component, as the OS would.
  static void SetFocus(bool focus);
  static void SetPause(bool paused);
  // Calls every component's quit callback, raises `quitting`, and asks the app loop to stop.
  static void Quit();
  static bool QuitRequested();
  static SubscriberList<>& Quitting();
  static SubscriberList<bool>& FocusChanged();
  // Back to a fresh app (tests).
  static void Reset();
};


}  // namespace engine
