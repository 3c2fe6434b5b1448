#pragma once
#include <cstdint>

#include "Runtime/Privacy/VelmoConsentState.h"

namespace sudoku {

// Connects the game-server controller to the consent state: every publication either withdraws
// online play (analytics not allowed) or starts a sign-in when none is running or done.
class NakamaConsentGate {
 public:
  static constexpr const char* LoadHookName = "sudoku.NakamaConsentGate.ResetStatics";

  // Subscribes once; a consent already known is handled at once.
  static void Start();
  static void OnConsent(const Velmo::VelmoConsentState::SnapshotPtr& snapshot);
  // Back to "not started", at the earliest load stage of the app.
  static void ResetStatics();
  // Registers ResetStatics at the engine's earliest load stage.
  static void RegisterLoadHook();
  static bool IsStarted() { return s_started; }

 private:
  static inline bool s_started = false;
  static inline uint64_t s_subscription = 0;
};

}  // namespace sudoku
