#pragma once
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>

#include "platform/adnetwork/AdFormat.h"
#include "platform/adnetwork/FullScreenAd.h"
#include "platform/scripted/AdOutcomes.h"

namespace adnetwork::lab {

// The buffers of one preloader of the ad-network stand-in: per preload id, up to the buffer
// size of ready ads, refilled by itself after every take and, after a failed load, again after
// a retry wait that does not keep the loop busy.
class PreloadBuffers {
 public:
  using Make = std::function<std::shared_ptr<FullScreenAd>(const std::string& adUnitId, ResponseInfo response)>;
  struct Callbacks {
    std::function<void(const std::string& preloadId, const ResponseInfo& response)> onAdPreloaded;
    std::function<void(const std::string& preloadId, const AdError& error)> onAdFailedToPreload;
    std::function<void(const std::string& preloadId)> onAdsExhausted;
  };
  static constexpr auto kRetryWait = std::chrono::seconds(10);

  PreloadBuffers(AdFormat format, Make make);
  // Main thread. False when the id is already preloading.
  bool Preload(const std::string& preloadId, const PreloadConfiguration& configuration, Callbacks callbacks);
  bool IsAdAvailable(const std::string& preloadId) const;
  // One ready ad, or null; starts refilling.
  std::shared_ptr<FullScreenAd> Dequeue(const std::string& preloadId);
  void Destroy(const std::string& preloadId);
  void DestroyAll();

 private:
  struct Buffer {
    std::string id;
    PreloadConfiguration configuration;
    Callbacks callbacks;
    std::deque<std::shared_ptr<FullScreenAd>> ads;
    int loading = 0;
  };
  void Fill(const std::shared_ptr<Buffer>& buffer);
  void Answer(const std::weak_ptr<Buffer>& weak, const scripted::LoadOutcome& outcome);
  bool Current(const std::shared_ptr<Buffer>& buffer) const;

  AdFormat format_;
  Make make_;
  mutable std::mutex mutex_;
  std::map<std::string, std::shared_ptr<Buffer>> buffers_;
};

}  // namespace adnetwork::lab
