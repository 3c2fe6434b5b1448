/*
 * Ties rewarded ads to the shared full-screen code: Load passes the rewarded kind and format to
 * the LoadFullScreen template, and Show hands its reward handler on to ShowAd.
 */
#include "platform/adnetwork/RewardedAd.h"

#include "platform/adnetwork/FullScreenLoad.h"

namespace adnetwork {

RewardedAd::RewardedAd(std::string adUnitId, ResponseInfo responseInfo)
    : FullScreenAd(AdFormat::REWARDED, std::move(adUnitId), std::move(responseInfo)) {}

void RewardedAd::Load(const std::string& adUnitId, const AdRequest& request, LoadCallback onLoaded) {
  lab::LoadFullScreen<RewardedAd>(MobileAds::Kind::LoadRewarded, AdFormat::REWARDED, adUnitId, request,
                                  std::move(onLoaded));
}

void RewardedAd::Show(std::function<void(const Reward&)> onUserEarnedReward) { ShowAd(std::move(onUserEarnedReward)); }

}  // namespace adnetwork
