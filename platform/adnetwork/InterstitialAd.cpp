/*
 * Binds the shared full-screen load and show paths to the interstitial format, so a fill reaches
 * the completion as an InterstitialAd.
 */
#include "platform/adnetwork/InterstitialAd.h"

#include "platform/adnetwork/FullScreenLoad.h"

namespace adnetwork {

InterstitialAd::InterstitialAd(std::string adUnitId, ResponseInfo responseInfo)
    : FullScreenAd(AdFormat::INTERSTITIAL, std::move(adUnitId), std::move(responseInfo)) {}

void InterstitialAd::Load(const std::string& adUnitId, const AdRequest& request, LoadCallback onLoaded) {
  lab::LoadFullScreen<InterstitialAd>(MobileAds::Kind::LoadInterstitial, AdFormat::INTERSTITIAL, adUnitId, request,
                                      std::move(onLoaded));
}

// Interstitials grant nothing, so the null handler turns off the reward steps in ShowAd and Close.
void InterstitialAd::Show() { ShowAd(nullptr); }

}  // namespace adnetwork
