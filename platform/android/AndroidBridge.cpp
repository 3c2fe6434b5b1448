/*
 * Builds a new Activity on each call from the app's identifier and data folder root.
 */
#include "platform/android/AndroidBridge.h"

#include "platform/engine/Engine.h"

namespace android {

Activity AndroidBridge::CurrentActivity() {
  auto& engine = engine::Engine::Current();
  return Activity(engine::Application::Facts().identifier, engine.data().Root());
}

}  // namespace android
