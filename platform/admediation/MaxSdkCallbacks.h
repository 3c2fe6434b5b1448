#pragma once
#include <string>

#include "platform/admediation/AdInfo.h"
#include "platform/admediation/ErrorInfo.h"
#include "platform/admediation/SdkConfiguration.h"
#include "platform/engine/SubscriberList.h"

namespace admediation {

// The mediation SDK's notices, one set per ad format. Subscribing is safe from any thread; a
// subscription ends with its handle. Ad events come on the main thread; the initialized notice
// and revenue come from the SDK's own thread when the stand-in is told so.
class MaxSdkCallbacks {
 public:
  struct AdEvents {
    engine::SubscriberList<const std::string&, const AdInfo&> OnAdLoadedEvent;
    engine::SubscriberList<const std::string&, const ErrorInfo&> OnAdLoadFailedEvent;
    engine::SubscriberList<const std::string&, const AdInfo&> OnAdDisplayedEvent;
    engine::SubscriberList<const std::string&, const ErrorInfo&, const AdInfo&> OnAdDisplayFailedEvent;
    engine::SubscriberList<const std::string&, const AdInfo&> OnAdHiddenEvent;
    engine::SubscriberList<const std::string&, const AdInfo&> OnAdClickedEvent;
    engine::SubscriberList<const std::string&, const AdInfo&> OnAdRevenuePaidEvent;
    engine::SubscriberList<const std::string&, const Reward&, const AdInfo&> OnAdReceivedRewardEvent;
    void Clear();
  };

  static engine::SubscriberList<const SdkConfiguration&>& OnSdkInitializedEvent();
  static AdEvents& Banner();
  static AdEvents& Interstitial();
  static AdEvents& Rewarded();
  // Drops every subscriber, as a new process would.
  static void ClearForTesting();
};

// The failure report of the SDK's notices: a failing subscriber is logged and the next runs.
const engine::SubscriberList<>::FailureReport& MaxCallbackFailure();

}  // namespace admediation
