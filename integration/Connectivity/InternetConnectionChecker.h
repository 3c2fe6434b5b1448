#pragma once
#include "app/SingletonBehaviour.h"
#include "platform/engine/SubscriberList.h"

namespace sudoku {

// Watches the engine's network reachability, once per frame, and raises
// OnInternetConnectionChanged with the new state when it differs from the last frame's. Kept
// across scene loads. It reports reachability only: no request is made.
class InternetConnectionChecker final : public SingletonBehaviour<InternetConnectionChecker> {
 public:
  // True = connected. Its first handler logs every change.
  static engine::SubscriberList<bool>& OnInternetConnectionChanged();

  void Awake() override;
  void Update() override;

  bool HasInternetConnection() const { return _CheckConnection(); }

 private:
  // Reachable through a carrier or a local network both count.
  static bool _CheckConnection();

  bool _lastConnectionStatus = false;
};

}  // namespace sudoku
