/*
 * Binds the shared full-screen load and show paths to the app-open format.
 */
#include "platform/adnetwork/AppOpenAd.h"

#include "platform/adnetwork/FullScreenLoad.h"

namespace adnetwork {

AppOpenAd::AppOpenAd(std::string adUnitId, ResponseInfo responseInfo)
    : FullScreenAd(AdFormat::APP_OPEN_AD, std::move(adUnitId), std::move(responseInfo)) {}

void AppOpenAd::Load(const std::string& adUnitId, const AdRequest& request, LoadCallback onLoaded) {
  lab::LoadFullScreen<AppOpenAd>(MobileAds::Kind::LoadAppOpen, AdFormat::APP_OPEN_AD, adUnitId, request,
                                 std::move(onLoaded));
}

// Without a reward handler ShowAd arms no reward timer and Close grants nothing.
void AppOpenAd::Show() { ShowAd(nullptr); }

}  // namespace adnetwork
