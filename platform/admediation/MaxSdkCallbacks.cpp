/*
 * Keeps the process-wide subscriber lists of the mediation SDK's notices, one set per ad format
 * and one list for initialization. Each is a function-local static, built on first use, so code
 * may subscribe during static initialization. Clearing for tests empties the lists but keeps the
 * objects, so references handed out earlier stay valid.
 */
#include "platform/admediation/MaxSdkCallbacks.h"

namespace admediation {

void MaxSdkCallbacks::AdEvents::Clear() {
  OnAdLoadedEvent.Clear();
  OnAdLoadFailedEvent.Clear();
  OnAdDisplayedEvent.Clear();
  OnAdDisplayFailedEvent.Clear();
  OnAdHiddenEvent.Clear();
  OnAdClickedEvent.Clear();
  OnAdRevenuePaidEvent.Clear();
  OnAdReceivedRewardEvent.Clear();
}

engine::SubscriberList<const SdkConfiguration&>& MaxSdkCallbacks::OnSdkInitializedEvent() {
  static engine::SubscriberList<const SdkConfiguration&> event;
  return event;
}

MaxSdkCallbacks::AdEvents& MaxSdkCallbacks::Banner() {
  static AdEvents events;
  return events;
}

MaxSdkCallbacks::AdEvents& MaxSdkCallbacks::Interstitial() {
  static AdEvents events;
  return events;
}

MaxSdkCallbacks::AdEvents& MaxSdkCallbacks::Rewarded() {
  static AdEvents events;
  return events;
}

void MaxSdkCallbacks::ClearForTesting() {
  OnSdkInitializedEvent().Clear();
  Banner().Clear();
  Interstitial().Clear();
  Rewarded().Clear();
}

const engine::SubscriberList<>::FailureReport& MaxCallbackFailure() {
  static const engine::SubscriberList<>::FailureReport report = engine::LogSubscriberFailure("MaxSdk callback failed: ");
  return report;
}

}  // namespace admediation
