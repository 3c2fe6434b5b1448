#pragma once
#include <functional>
#include <memory>
#include <string>

#include "platform/adnetwork/AdRequest.h"
#include "platform/adnetwork/FullScreenAd.h"

namespace adnetwork {

// A rewarded ad of the ad-network SDK, loaded with one completion: the ad, or the error.
class RewardedAd : public FullScreenAd {
 public:
  using LoadCallback = std::function<void(std::shared_ptr<RewardedAd> ad, const AdError* error)>;
  RewardedAd(std::string adUnitId, ResponseInfo responseInfo);
  // Main thread. A load the script tells to throw throws here.
  static void Load(const std::string& adUnitId, const AdRequest& request, LoadCallback onLoaded);
  // The reward handler gets the reward when the script grants it.
  void Show(std::function<void(const Reward&)> onUserEarnedReward);
};

}  // namespace adnetwork
