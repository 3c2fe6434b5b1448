/*
 * Passes event names on to the service runtime and answers its remote-value questions from stored
 * preferences, with 1 as the default.
 */
#pragma once
#include <string>

#include "Runtime/FirebaseService/VelmoFirebaseService.h"
#include "app/SingletonBehaviour.h"
#include "platform/engine/Engine.h"

namespace sudoku {

// Placeholder until the remote-values controller lands.
class FirebaseController final : public SingletonBehaviour<FirebaseController> {
 public:
  static void LogEvent(const std::string& name) { Velmo::VelmoFirebaseService::LogEvent(name); }
  // Only a stored 1 means yes: a missing key gives true, a stored 0 or 2 gives false.
  bool ShowOfflinePopup() { return engine::Prefs().GetInt("rc_show_offline_popup", 1) == 1; }
  bool ShowPopup() { return engine::Prefs().GetInt("rc_show_popup", 1) == 1; }
  static int FirstInterstitialLevel() { return engine::Prefs().GetInt("rc_first_interstitial_level", 1); }
};

}  // namespace sudoku
