/*
 * Connects the base adapter's four overridable notices about the end of a full-screen ad to this
 * class's own events, raising one event synchronously for each notice.
 */
#include "Runtime/AdService/Adapters/AdMob/AdMobBackfillAdAdapterForCloudX.h"

namespace Velmo::AdService::Adapters::AdMob {

void AdMobBackfillAdAdapterForCloudX::AfterInterstitialClosed() { Raise(interstitialAdClosed_); }
void AdMobBackfillAdAdapterForCloudX::AfterInterstitialFailedToShow() { Raise(interstitialAdFailedToShow_); }
void AdMobBackfillAdAdapterForCloudX::AfterRewardedClosed() { Raise(rewardedAdClosed_); }
void AdMobBackfillAdAdapterForCloudX::AfterRewardedFailedToShow() { Raise(rewardedAdFailedToShow_); }

}  // namespace Velmo::AdService::Adapters::AdMob
