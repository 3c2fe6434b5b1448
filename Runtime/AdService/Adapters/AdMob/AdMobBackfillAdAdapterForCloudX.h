#pragma once
#include "Runtime/AdService/Adapters/AdMob/AdMobBackfillAdAdapter.h"

namespace Velmo::AdService::Adapters::AdMob {

// The backfill adapter for a strategy that must know when a full-screen ad has ended: it is the
// backfill adapter in every respect and also raises a close and a failed-show event per
// full-screen format. Each runs on the main thread once the show's callback was answered and
// cleared and the slot reset with its next load requested; the rewarded ones for any unit, the
// close whether or not a reward was earned. Subscribing is safe from any thread.
class AdMobBackfillAdAdapterForCloudX : public AdMobBackfillAdAdapter {
 public:
  Event& InterstitialAdClosed() { return interstitialAdClosed_; }
  Event& InterstitialAdFailedToShow() { return interstitialAdFailedToShow_; }
  Event& RewardedAdClosed() { return rewardedAdClosed_; }
  Event& RewardedAdFailedToShow() { return rewardedAdFailedToShow_; }

 protected:
  void AfterInterstitialClosed() override;
  void AfterInterstitialFailedToShow() override;
  void AfterRewardedClosed() override;
  void AfterRewardedFailedToShow() override;

 private:
  Event interstitialAdClosed_, interstitialAdFailedToShow_, rewardedAdClosed_, rewardedAdFailedToShow_;
};

}  // namespace Velmo::AdService::Adapters::AdMob
