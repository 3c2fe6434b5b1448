#pragma once
#include <memory>
#include <string>

#include "platform/adnetwork/InterstitialAd.h"
#include "platform/adnetwork/PreloadBuffers.h"

namespace adnetwork {

// The ad-network SDK's interstitial preloader: keeps a buffer of ready ads per preload id filled by
// itself; a show takes one ad out (DequeueAd). Its callbacks come as the delivery mode says.
class InterstitialAdPreloader {
 public:
  using Callbacks = lab::PreloadBuffers::Callbacks;
  // Main thread. False when the id already preloads.
  static bool Preload(const std::string& preloadId, const PreloadConfiguration& configuration, Callbacks callbacks);
  static bool IsAdAvailable(const std::string& preloadId);
  // One ready ad, or null when the buffer is empty.
  static std::shared_ptr<InterstitialAd> DequeueAd(const std::string& preloadId);
  static void Destroy(const std::string& preloadId);
  static void DestroyAll();
};

}  // namespace adnetwork
