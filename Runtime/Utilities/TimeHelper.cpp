/*
 * Wraps the main loop's step lengths as callable sources, each asking for the current loop at
 * every call instead of keeping one.
 */
#include "Runtime/Utilities/TimeHelper.h"

#include "platform/engine/Engine.h"

namespace Velmo::Utilities {

const TimeSource& TimeHelper::DeltaTimeFunc() {
  // Static, so the returned reference stays valid while a routine holds it across frames.
  static const TimeSource source = [] { return engine::MainLoop::Current().DeltaTime(); };
  return source;
}

const TimeSource& TimeHelper::UnscaledDeltaTimeFunc() {
  static const TimeSource source = [] { return engine::MainLoop::Current().UnscaledDeltaTime(); };
  return source;
}

const TimeSource& TimeHelper::FixedDeltaTimeFunc() {
  static const TimeSource source = [] { return engine::MainLoop::Current().FixedDeltaTime(); };
  return source;
}

}  // namespace Velmo::Utilities
