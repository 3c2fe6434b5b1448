#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "platform/adnetwork/MobileAds.h"
#include "platform/adnetwork/ResponseInfo.h"
#include "platform/scripted/AdScript.h"

// What the classes of the ad-network stand-in share: the call record, the script and the way
// callbacks are delivered. Not part of the SDK's surface.
namespace adnetwork {
class FullScreenAd;
}

namespace adnetwork::lab {

void Record(MobileAds::Call call);
MobileAds::Call CallOf(MobileAds::Kind kind, std::string adUnitId, AdFormat format = AdFormat::BANNER);
scripted::AdScript& Script();
// Hands a callback over as the delivery mode says.
void Deliver(std::function<void()> callback);
// A fresh answer of the unit's ad source.
ResponseInfo NewResponse(const std::string& adUnitId);
AdValue PaidValue(const std::string& adUnitId);
// Records the load, takes the unit's next outcome and calls done with it on the main loop after
// its delay (held ones when answered). A Throw outcome throws here.
void Load(MobileAds::Call call, std::function<void(const scripted::LoadOutcome&)> done);
// The same without a record, for the loads the SDK makes by itself; a Throw outcome answers as
// a failure.
void LoadUnrecorded(const std::string& adUnitId, std::function<void(const scripted::LoadOutcome&)> done);
// Called when a banner view of the unit should refresh; registered by live views.
using Refresher = std::function<bool()>;
void AddRefresher(const std::string& adUnitId, std::weak_ptr<void> owner, Refresher refresh);
// The full-screen ad put up under this screen id, for a person's click while it is up.
void SetOnScreen(uint64_t screenId, std::weak_ptr<FullScreenAd> ad);
// Cleared with the stand-in.
void OnReset(std::function<void()> reset);

}  // namespace adnetwork::lab
