#pragma once
#include <functional>
#include <memory>
#include <string>

#include "platform/adnetwork/NetworkLab.h"

namespace adnetwork::lab {

// One load of a full-screen ad type: the ad made on a fill, or the error, handed to the
// completion as the delivery mode says.
template <class Ad>
void LoadFullScreen(MobileAds::Kind kind, AdFormat format, const std::string& adUnitId, const AdRequest& request,
                    std::function<void(std::shared_ptr<Ad>, const AdError*)> onLoaded) {
  MobileAds::Call call = CallOf(kind, adUnitId, format);
  call.request = request;
  Load(std::move(call), [adUnitId, onLoaded = std::move(onLoaded)](const scripted::LoadOutcome& outcome) {
    if (outcome.kind == scripted::LoadOutcome::Kind::Fill) {
      auto ad = std::make_shared<Ad>(adUnitId, NewResponse(adUnitId));
      Deliver([onLoaded, ad] { if (onLoaded) onLoaded(ad, nullptr); });
      return;
    }
    AdError error{outcome.code, outcome.message};
    Deliver([onLoaded, error] { if (onLoaded) onLoaded(nullptr, &error); });
  });
}

}  // namespace adnetwork::lab
