/*
 * Returns one function-local token, built on the first call.
 */
#include "platform/engine/RoutineWaits.h"

namespace engine {

const WaitForFixedUpdate& WaitForFixedUpdate::Shared() {
  static const WaitForFixedUpdate token;
  return token;
}

}  // namespace engine
