#pragma once
#include <memory>
#include <optional>
#include <string>

#include "platform/adnetwork/AdError.h"
#include "platform/adnetwork/AdPosition.h"
#include "platform/adnetwork/AdRequest.h"
#include "platform/adnetwork/AdValue.h"
#include "platform/adnetwork/ResponseInfo.h"
#include "platform/engine/SubscriberList.h"

namespace adnetwork {

// A banner view of the ad-network SDK for one ad unit. It loads as the unit's script says, may
// refresh later (a refresh that fails keeps the ad shown) and, while shown with an ad, is a strip
// in the scene tree. Main thread; subscribing is safe from any thread. Its notices stay
// deliverable after the view is gone: they then reach nobody.
class BannerView {
  struct Core;

 public:
  BannerView(std::string adUnitId, AdSize size, AdPosition position);
  ~BannerView();
  BannerView(const BannerView&) = delete;
  BannerView& operator=(const BannerView&) = delete;

  void LoadAd(const AdRequest& request);
  void Show();
  void Hide();
  void Destroy();
  bool IsDestroyed() const;
  // The answer of the last load that filled; none before.
  std::optional<ResponseInfo> GetResponseInfo() const;
  const std::string& AdUnitId() const;
  // A person taps the banner.
  void ClickForTesting();

 private:
  std::shared_ptr<Core> core_;

 public:
  engine::SubscriberList<>& OnBannerAdLoaded;
  engine::SubscriberList<const AdError&>& OnBannerAdLoadFailed;
  engine::SubscriberList<>& OnAdClicked;
  engine::SubscriberList<const AdValue&>& OnAdPaid;
  engine::SubscriberList<>& OnAdImpressionRecorded;
};

}  // namespace adnetwork
