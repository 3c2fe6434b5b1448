/*
 * Serves rewarded-ad preloading from one process-wide PreloadBuffers, to which the static methods
 * pass their arguments.
 */
#include "platform/adnetwork/RewardedAdPreloader.h"

namespace adnetwork {

namespace {
// The buffers are built on first use, and C++ runs that initialization once even if several
// threads arrive together.
lab::PreloadBuffers& Buffers() {
  static lab::PreloadBuffers buffers(AdFormat::REWARDED, [](const std::string& adUnitId, ResponseInfo response) {
    return std::make_shared<RewardedAd>(adUnitId, std::move(response));
  });
  return buffers;
}
}  // namespace

bool RewardedAdPreloader::Preload(const std::string& preloadId, const PreloadConfiguration& configuration, Callbacks callbacks) {
  return Buffers().Preload(preloadId, configuration, std::move(callbacks));
}
bool RewardedAdPreloader::IsAdAvailable(const std::string& preloadId) { return Buffers().IsAdAvailable(preloadId); }
std::shared_ptr<RewardedAd> RewardedAdPreloader::DequeueAd(const std::string& preloadId) {
  // The unchecked downcast holds because the factory above makes only RewardedAd objects; a null
  // result stays null.
  return std::static_pointer_cast<RewardedAd>(Buffers().Dequeue(preloadId));
}
void RewardedAdPreloader::Destroy(const std::string& preloadId) { Buffers().Destroy(preloadId); }
void RewardedAdPreloader::DestroyAll() { Buffers().DestroyAll(); }

}  // namespace adnetwork
