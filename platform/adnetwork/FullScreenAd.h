#pragma once
#include <atomic>
#include <functional>
#include <memory>
#include <string>

#include "platform/adnetwork/AdError.h"
#include "platform/adnetwork/AdFormat.h"
#include "platform/adnetwork/AdValue.h"
#include "platform/adnetwork/ResponseInfo.h"
#include "platform/adnetwork/Reward.h"
#include "platform/engine/SubscriberList.h"

namespace adnetwork {

// A loaded full-screen ad of the ad-network SDK (interstitial, rewarded, app-open): shown once,
// then spent. Its notices come as the stand-in's delivery mode says; subscribing is safe from
// any thread. Show and Destroy belong to the main thread.
class FullScreenAd : public std::enable_shared_from_this<FullScreenAd> {
 public:
  FullScreenAd(AdFormat format, std::string adUnitId, ResponseInfo responseInfo);
  virtual ~FullScreenAd() = default;
  FullScreenAd(const FullScreenAd&) = delete;
  FullScreenAd& operator=(const FullScreenAd&) = delete;

  // Not shown yet, not destroyed, and the unit's script lets it show.
  bool CanShowAd() const;
  void Destroy();
  bool IsDestroyed() const { return destroyed_; }
  ResponseInfo GetResponseInfo() const { return responseInfo_; }
  const std::string& AdUnitId() const { return adUnitId_; }
  AdFormat Format() const { return format_; }

  engine::SubscriberList<> OnAdFullScreenContentOpened;
  engine::SubscriberList<> OnAdFullScreenContentClosed;
  engine::SubscriberList<const AdError&> OnAdFullScreenContentFailed;
  engine::SubscriberList<const AdValue&> OnAdPaid;
  engine::SubscriberList<> OnAdClicked;
  engine::SubscriberList<> OnAdImpressionRecorded;

 protected:
  // Shows the ad as the unit's script says; a rewarded ad passes its reward handler.
  void ShowAd(std::function<void(const Reward&)> onReward);

 private:
  void Close(std::function<void(const Reward&)> onReward, int reward);
  AdFormat format_;
  std::string adUnitId_;
  ResponseInfo responseInfo_;
  std::atomic<bool> shown_{false}, destroyed_{false};
};

// The failure report of the SDK's notices: a failing subscriber is logged and the next runs.
const engine::SubscriberList<>::FailureReport& NetworkCallbackFailure();

}  // namespace adnetwork
