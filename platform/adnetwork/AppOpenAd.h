#pragma once
#include <functional>
#include <memory>
#include <string>

#include "platform/adnetwork/AdRequest.h"
#include "platform/adnetwork/FullScreenAd.h"

namespace adnetwork {

// A full-screen ad of the ad-network SDK, loaded with one completion: the ad, or the error.
class AppOpenAd : public FullScreenAd {
 public:
  using LoadCallback = std::function<void(std::shared_ptr<AppOpenAd> ad, const AdError* error)>;
  AppOpenAd(std::string adUnitId, ResponseInfo responseInfo);
  // Main thread. A load the script tells to throw throws here.
  static void Load(const std::string& adUnitId, const AdRequest& request, LoadCallback onLoaded);
  void Show();
};

}  // namespace adnetwork
