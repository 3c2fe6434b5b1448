/*
 * Forwards interstitial preloading to one process-wide set of buffers, built on first use with a
 * factory that makes an InterstitialAd from a unit and its response.
 */
#include "platform/adnetwork/InterstitialAdPreloader.h"

namespace adnetwork {

namespace {
lab::PreloadBuffers& Buffers() {
  static lab::PreloadBuffers buffers(AdFormat::INTERSTITIAL, [](const std::string& adUnitId, ResponseInfo response) {
    return std::make_shared<InterstitialAd>(adUnitId, std::move(response));
  });
  return buffers;
}
}  // namespace

bool InterstitialAdPreloader::Preload(const std::string& preloadId, const PreloadConfiguration& configuration, Callbacks callbacks) {
  return Buffers().Preload(preloadId, configuration, std::move(callbacks));
}
bool InterstitialAdPreloader::IsAdAvailable(const std::string& preloadId) { return Buffers().IsAdAvailable(preloadId); }
std::shared_ptr<InterstitialAd> InterstitialAdPreloader::DequeueAd(const std::string& preloadId) {
  // The cast is unchecked and relies on the factory above making InterstitialAd objects. A null
  // pointer from an empty buffer stays null through it.
  return std::static_pointer_cast<InterstitialAd>(Buffers().Dequeue(preloadId));
}
void InterstitialAdPreloader::Destroy(const std::string& preloadId) { Buffers().Destroy(preloadId); }
void InterstitialAdPreloader::DestroyAll() { Buffers().DestroyAll(); }

}  // namespace adnetwork
