#include "Runtime/Utilities/TimeHelper.h"

#include "platform/engine/Engine.h"

namespace Velmo::Utilities {

const TimeSource& TimeHelper::DeltaTimeFunc() {
  static const TimeSource source = [] { return engine::Loop().DeltaTime(); };
  return source;
}

const TimeSource& TimeHelper::UnscaledDeltaTimeFunc() {
  static const TimeSource source = [] { return engine::Loop().UnscaledDeltaTime(); };
  return source;
}

const TimeSource& TimeHelper::FixedDeltaTimeFunc() {
  static const TimeSource source = [] { return engine::Loop().FixedDeltaTime(); };
  return source;
}

}  // namespace Velmo::Utilities
