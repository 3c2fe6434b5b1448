/*
 * Hands out one process-wide list of app-state subscribers and raises it through the lab's
 * delivery mode.
 */
#include "platform/adnetwork/AppStateEventNotifier.h"

#include "platform/adnetwork/FullScreenAd.h"
#include "platform/adnetwork/NetworkLab.h"

namespace adnetwork {

engine::SubscriberList<AppState>& AppStateEventNotifier::AppStateChanged() {
  static engine::SubscriberList<AppState> event;
  // The static initializer runs once, so the clearing hook is registered a single time.
  [[maybe_unused]] static const bool cleared = [] {
    lab::OnReset([] { event.Clear(); });
    return true;
  }();
  return event;
}

void AppStateEventNotifier::NotifyForTesting(AppState state) {
  lab::Deliver([state] { AppStateChanged().RaiseEach(NetworkCallbackFailure(), state); });
}

}  // namespace adnetwork
