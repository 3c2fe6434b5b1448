#pragma once

namespace engine {

// What a frame-stepped routine waits for at the end of a step.
struct WaitForSeconds {
  float seconds;
};  // game time, scaled
struct WaitForSecondsRealtime {
  float seconds;
};
struct WaitForEndOfFrame {};
// The next fixed physics step. One shared token serves every routine.
struct WaitForFixedUpdate {
  static const WaitForFixedUpdate& Shared();
};

}  // namespace engine
