#pragma once
#include <memory>

#include "Runtime/Privacy/VelmoConsentState.h"
#include "platform/engine/SubscriberList.h"
#include "platform/engine/Task.h"
#include "platform/engine/TaskCompletionSource.h"

namespace Velmo {

// Starts the social SDK when consent allows analytics and keeps it in line with the player's
// privacy choices. All callers share one start in progress; a start that failed is tried again
// by the next call. The SDK's callbacks are handed to the main thread; everything else runs
// there too.
class FacebookService {
 public:
  using Event = engine::SubscriberList<>;
  using BoolEvent = engine::SubscriberList<bool>;

  static constexpr int InitTimeoutMs = 30000;

  // After each start attempt that reached the SDK's callback, and for a start asked for while
  // the SDK already runs.
  static Event& FacebookInitialized() { return facebookInitialized_; }
  // For the game's ad-network bridge; never raised here.
  static BoolEvent& AudienceNetworkAdvertiserTrackingEnabledRequested() {
    return audienceNetworkAdvertiserTrackingEnabledRequested_;
  }
  // Raised by RequestAudienceNetworkLimitedDataUse with the do-not-sell value.
  static BoolEvent& AudienceNetworkLimitedDataUseRequested() { return audienceNetworkLimitedDataUseRequested_; }

  // The "Facebook" start-up step: true when consent does not allow analytics yet (the start
  // then waits for a publication that does), else the start's result.
  static engine::Task<bool> FacebookStepAsync() { return InitializeWhenAllowedAsync(); }
  static engine::Task<bool> InitializeWhenAllowedAsync();
  // Starts the SDK, or joins the start in progress. False on a failed or timed-out start.
  static engine::Task<bool> InitializeAsync();
  static void ApplyConsent(const VelmoConsentState::SnapshotPtr& snapshot);
  static void ApplyDoNotSell(bool doNotSell);
  static void SetDataCollectionEnabled(bool enabled);
  static void ApplyPlayerAnswers();
  static void RequestAudienceNetworkLimitedDataUse(bool doNotSell);

  // Back to the state of a fresh process (tests).
  static void ResetForTesting();

 private:
  inline static Event facebookInitialized_;
  inline static BoolEvent audienceNetworkAdvertiserTrackingEnabledRequested_;
  inline static BoolEvent audienceNetworkLimitedDataUseRequested_;

  static engine::Task<bool> InitializeCoreAsync();
  static engine::Task<void> ApplyConsentAsync(VelmoConsentState::SnapshotPtr snapshot);
  static void InitCallback();
  static void OnHideUnity(bool isGameShown);

  static bool _consentSubscribed;
  // The start in progress or last started.
  static std::shared_ptr<engine::TaskCompletionSource<bool>> _initTask;
  static engine::Subscription s_consentSubscription, s_doNotSellSubscription;
};

}  // namespace Velmo
